#include <cstdint>
#define _TYPE_IDS_UNIT
 
#include "repository/oxu_rep.h"
#include "type_ids.h"
 
char TypeIdMessages = 0;
 
void GetTypeIdentifiers()
{
TypeIdMessages = 1;
 
idPropTSay__hi_ = GetPropertyTypeIdByName(0, u"Say \"hi\"");
 
idObjTCommand =
   GetObjectTypeIdByName(u"Command");
idObjTD__Form =
   GetObjectTypeIdByName(u"D::Form");
idObjTPos_X =
   GetObjectTypeIdByName(u"Pos-X");
idObjTPos_X_2 =
   GetObjectTypeIdByName(u"Pos_X");
idObjTB_ve_ =
   GetObjectTypeIdByName(u"B\u016Bve\\");
 
idLinkTCommand_next =
   GetLinkTypeIdByName(idObjTCommand, u"next");
idLinkTCommand_previous =
   GetLinkTypeIdByName(idObjTCommand, u"previous");
idLinkTCommand_form =
   GetLinkTypeIdByName(idObjTCommand, u"form");
idLinkTD__Form_command =
   GetLinkTypeIdByName(idObjTD__Form, u"command");
 
TypeIdMessages = 0;
}
#undef _TYPE_IDS_UNIT
