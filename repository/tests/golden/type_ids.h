#ifndef type_idsH
#define type_idsH
#include <cstdint>
#ifndef _TYPE_IDS_UNIT
#define ex extern
#else
#define ex
#endif
 
void GetTypeIdentifiers();
 
ex int32_t idPropTSay__hi_;
 
ex int32_t idObjTCommand;
ex int32_t idObjTD__Form;
ex int32_t idObjTPos_X;
ex int32_t idObjTPos_X_2;
ex int32_t idObjTB_ve_;
 
ex int32_t idLinkTCommand_next;
ex int32_t idLinkTCommand_previous;
ex int32_t idLinkTCommand_form;
ex int32_t idLinkTD__Form_command;
 
#endif
