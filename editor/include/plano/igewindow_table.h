// The members of IGEWindow in their vtable order, one row each: slot, kind, member, dispid,
// result and parameters. The host calls members by slot, so a row is never moved, inserted or
// removed. Expand GE_WINDOW_MEMBERS with GE_MEMBER defined.
#pragma once
// Each row becomes one pure virtual method where igewindow.h expands the list inside IGEWindow.
// That expansion ignores the slot column, so a row's position alone fixes its vtable place and the
// number must agree with it: IDispatch fills slots 0 to 6, the first row is 7, and a row appended
// after 185 is 186. Dispids follow no such order (slot 62 has 13), and a property's get, put and
// putref rows share one. Parameters stay in parentheses so their commas pass as one macro
// argument. GESetCallbackAddress and GEGetSession return no HRESULT, so expansions must use the
// result column.
#define GE_WINDOW_MEMBERS \
  GE_MEMBER(7, get, get_Visible, 1, HRESULT, (VARIANT_BOOL* Value)) \
  GE_MEMBER(8, put, put_Visible, 1, HRESULT, (VARIANT_BOOL Value)) \
  GE_MEMBER(9, get, get_AutoScroll, 2, HRESULT, (VARIANT_BOOL* Value)) \
  GE_MEMBER(10, put, put_AutoScroll, 2, HRESULT, (VARIANT_BOOL Value)) \
  GE_MEMBER(11, get, get_AxBorderStyle, 3, HRESULT, (int32_t* Value)) \
  GE_MEMBER(12, put, put_AxBorderStyle, 3, HRESULT, (int32_t Value)) \
  GE_MEMBER(13, get, get_Caption, -518, HRESULT, (BSTR* Value)) \
  GE_MEMBER(14, put, put_Caption, -518, HRESULT, (BSTR Value)) \
  GE_MEMBER(15, get, get_Color, -501, HRESULT, (OLE_COLOR* Value)) \
  GE_MEMBER(16, put, put_Color, -501, HRESULT, (OLE_COLOR Value)) \
  GE_MEMBER(17, get, get_Font, -512, HRESULT, (IFontObject** Value)) \
  GE_MEMBER(18, put, put_Font, -512, HRESULT, (IFontObject* Value)) \
  GE_MEMBER(19, putref, putref_Font, -512, HRESULT, (IFontObject* Value)) \
  GE_MEMBER(20, get, get_KeyPreview, 4, HRESULT, (VARIANT_BOOL* Value)) \
  GE_MEMBER(21, put, put_KeyPreview, 4, HRESULT, (VARIANT_BOOL Value)) \
  GE_MEMBER(22, get, get_PixelsPerInch, 5, HRESULT, (int32_t* Value)) \
  GE_MEMBER(23, put, put_PixelsPerInch, 5, HRESULT, (int32_t Value)) \
  GE_MEMBER(24, get, get_PrintScale, 6, HRESULT, (int32_t* Value)) \
  GE_MEMBER(25, put, put_PrintScale, 6, HRESULT, (int32_t Value)) \
  GE_MEMBER(26, get, get_Scaled, 7, HRESULT, (VARIANT_BOOL* Value)) \
  GE_MEMBER(27, put, put_Scaled, 7, HRESULT, (VARIANT_BOOL Value)) \
  GE_MEMBER(28, get, get_Active, 8, HRESULT, (VARIANT_BOOL* Value)) \
  GE_MEMBER(29, get, get_DropTarget, 9, HRESULT, (VARIANT_BOOL* Value)) \
  GE_MEMBER(30, put, put_DropTarget, 9, HRESULT, (VARIANT_BOOL Value)) \
  GE_MEMBER(31, get, get_HelpFile, 10, HRESULT, (BSTR* Value)) \
  GE_MEMBER(32, put, put_HelpFile, 10, HRESULT, (BSTR Value)) \
  GE_MEMBER(33, get, get_WindowState, 11, HRESULT, (int32_t* Value)) \
  GE_MEMBER(34, put, put_WindowState, 11, HRESULT, (int32_t Value)) \
  GE_MEMBER(35, get, get_Enabled, -514, HRESULT, (VARIANT_BOOL* Value)) \
  GE_MEMBER(36, put, put_Enabled, -514, HRESULT, (VARIANT_BOOL Value)) \
  GE_MEMBER(37, get, get_Cursor, 12, HRESULT, (int16_t* Value)) \
  GE_MEMBER(38, put, put_Cursor, 12, HRESULT, (int16_t Value)) \
  GE_MEMBER(39, method, GESessionOpen, 14, HRESULT, ()) \
  GE_MEMBER(40, method, GESessionClose, 15, HRESULT, ()) \
  GE_MEMBER(41, method, GESetCallbackAddress, 17, int32_t, (GERawCallback Address)) \
  GE_MEMBER(42, method, GECreateDiagram, 20, HRESULT, (int32_t TemplateId, int32_t* DiagramId)) \
  GE_MEMBER(43, method, GEGetActiveDiagram, 21, HRESULT, (int32_t* DiagramId)) \
  GE_MEMBER(44, method, GESetActiveDiagram, 22, HRESULT, (int32_t DiagramId)) \
  GE_MEMBER(45, method, GEUserNewBox, 23, HRESULT, (VARIANT_BOOL* Answer)) \
  GE_MEMBER(46, method, GEUserNewLine, 24, HRESULT, (int32_t Type, VARIANT_BOOL* Answer)) \
  GE_MEMBER(47, method, GEDiagramLoad, 26, HRESULT, (BSTR FileSpec, int32_t* DiagramId)) \
  GE_MEMBER(48, method, GEDiagramSave, 27, HRESULT, (int32_t DiagramId, BSTR FileSpec)) \
  GE_MEMBER(49, method, GEDiagramSetZoom, 28, HRESULT, (int32_t DiagramId, int32_t Operation)) \
  GE_MEMBER(50, method, GESymbolHitted, 29, HRESULT, (int32_t* SymbolId)) \
  GE_MEMBER(51, method, GENewLineStartBox, 32, HRESULT, (int32_t* BoxId)) \
  GE_MEMBER(52, method, GENewLineEndBox, 33, HRESULT, (int32_t* BoxId)) \
  GE_MEMBER(53, method, GEBoxSetSize, 34, HRESULT, (int32_t BoxId, int32_t Width, int32_t Height)) \
  GE_MEMBER(54, method, GESymbolSetPosition, 35, HRESULT, (int32_t BoxId, int32_t XPosition, int32_t YPosition)) \
  GE_MEMBER(55, method, GEDiagramRefresh, 39, HRESULT, (int32_t DiagramId)) \
  GE_MEMBER(56, method, GESymbolSetShapeCode, 40, HRESULT, (int32_t SymbolId, int32_t ShapeId, int32_t ShapeCode)) \
  GE_MEMBER(57, method, GESymbolSetShapeStyle, 41, HRESULT, (int32_t SymbolId, int32_t ShapeId, int32_t ShapeStyle)) \
  GE_MEMBER(58, method, GESymbolSetLineWidth, 42, HRESULT, (int32_t SymbolId, int32_t ShapeId, int32_t LineWidth)) \
  GE_MEMBER(59, method, GESymbolSetColors, 43, HRESULT, (int32_t SymbolId, int32_t ShapeId, int32_t BkgColor, int32_t LineColor)) \
  GE_MEMBER(60, method, GEDiagramCreateBox, 48, HRESULT, (int32_t DiagramId, int32_t TemplateId, int32_t* BoxId)) \
  GE_MEMBER(61, method, GEDiagramCreateLine, 49, HRESULT, (int32_t DiagramId, int32_t TemplateId, int32_t StartId, int32_t EndId, int32_t LineType, int32_t* LineId)) \
  GE_MEMBER(62, method, GEGetSession, 13, GESession*, ()) \
  GE_MEMBER(63, method, GESymbolCreateCompartment, 18, HRESULT, (int32_t SymbolId, int32_t TemplateId, int32_t* CompartmentId)) \
  GE_MEMBER(64, method, GECompartmentSetText, 19, HRESULT, (int32_t CompartmentId, BSTR Text)) \
  GE_MEMBER(65, method, GECompartmentGetText, 36, HRESULT, (int32_t CompartmentId, BSTR* Text)) \
  GE_MEMBER(66, method, GESymbolRearrangeCompartments, 37, HRESULT, (int32_t SymbolId)) \
  GE_MEMBER(67, method, GEDiagramSetBkgColor, 25, HRESULT, (int32_t DiagramId, int32_t BkgColor)) \
  GE_MEMBER(68, method, GEDiagramGetBkgColor, 16, HRESULT, (int32_t DiagramId, int32_t* BkgColor)) \
  GE_MEMBER(69, method, GESymbolGetExtInfo, 30, HRESULT, (int32_t SymbolId, BSTR* ExtInfo)) \
  GE_MEMBER(70, method, GESymbolSetExtInfo, 31, HRESULT, (int32_t SymbolId, BSTR ExtInfo)) \
  GE_MEMBER(71, method, GESymbolGetCompartment, 38, HRESULT, (int32_t SymbolId, int32_t Index, int32_t* CompartmentId)) \
  GE_MEMBER(72, method, GESymbolGetCompartmentCount, 44, HRESULT, (int32_t SymbolId, int32_t* Count)) \
  GE_MEMBER(73, method, GEDiagramGetActiveSymbol, 45, HRESULT, (int32_t* SymbolId)) \
  GE_MEMBER(74, method, GEDiagramCreateFork, 46, HRESULT, (int32_t DiagramId, int32_t TemplateId, int32_t* ForkId)) \
  GE_MEMBER(75, method, GEDiagramCreateRoot, 47, HRESULT, (int32_t DiagramId, int32_t TemplateId, int32_t StartId, int32_t EndId, int32_t LineType, int32_t* RootId)) \
  GE_MEMBER(76, method, GEDiagramCreateBranch, 50, HRESULT, (int32_t DiagramId, int32_t TemplateId, int32_t StartId, int32_t EndId, int32_t LineType, int32_t* BranchId)) \
  GE_MEMBER(77, method, GESymbolSetFather, 55, HRESULT, (int32_t SymbolId, int32_t FatherId)) \
  GE_MEMBER(78, method, GESymbolGetFather, 56, HRESULT, (int32_t SymbolId, int32_t* FatherId)) \
  GE_MEMBER(79, method, GESymbolGetPositionX, 57, HRESULT, (int32_t SymbolId, int32_t* PositionX)) \
  GE_MEMBER(80, method, GESymbolGetPositionY, 58, HRESULT, (int32_t SymbolId, int32_t* PositionY)) \
  GE_MEMBER(81, method, GERemoveDiagram, 59, HRESULT, (int32_t DiagramId)) \
  GE_MEMBER(82, method, GECompartmentSetAdjustment, 60, HRESULT, (int32_t CompartmentId, int32_t Adjustment)) \
  GE_MEMBER(83, method, GESymbolSetAdornment, 61, HRESULT, (int32_t SymbolId, int32_t ShapeId, int32_t Adornment)) \
  GE_MEMBER(84, method, GESymbolSetDashBreak, 62, HRESULT, (int32_t SymbolId, int32_t ShapeId, int32_t DashLength, int32_t BreakLength)) \
  GE_MEMBER(85, method, GECompartmentSetAlignment, 63, HRESULT, (int32_t CompartmentId, int32_t Alignment)) \
  GE_MEMBER(86, method, GEDiagramSetLayoutStyle, 64, HRESULT, (int32_t DiagramId, int32_t LayoutStyle)) \
  GE_MEMBER(87, method, GEDiagramGetLayoutStyle, 65, HRESULT, (int32_t DiagramId, int32_t* LayoutStyle)) \
  GE_MEMBER(88, method, GEDiagramRemoveSymbol, 66, HRESULT, (int32_t DiagramId, int32_t SymbolId, int32_t* Answer)) \
  GE_MEMBER(89, method, GEDiagramGetZoom, 67, HRESULT, (int32_t DiagramId, int32_t* ZoomCoeff)) \
  GE_MEMBER(90, method, GESymbolGetClassCode, 68, HRESULT, (int32_t SymbolId, int32_t* ClassCode)) \
  GE_MEMBER(91, method, GESymbolGetColorBkg, 69, HRESULT, (int32_t SymbolId, int32_t ShapeId, int32_t* Color)) \
  GE_MEMBER(92, method, GESymbolGetColorLine, 70, HRESULT, (int32_t SymbolId, int32_t ShapeId, int32_t* Color)) \
  GE_MEMBER(93, method, GESymbolGetLineWidth, 71, HRESULT, (int32_t SymbolId, int32_t ShapeId, int32_t* LineWidth)) \
  GE_MEMBER(94, method, GESymbolGetShapeCode, 72, HRESULT, (int32_t SymbolId, int32_t ShapeId, int32_t* ShapeCode)) \
  GE_MEMBER(95, method, GESymbolGetShapeStyle, 73, HRESULT, (int32_t SymbolId, int32_t ShapeId, int32_t* ShapeStyle)) \
  GE_MEMBER(96, method, GEDiagramReposition, 74, HRESULT, (int32_t DiagramId, int32_t Algorithm)) \
  GE_MEMBER(97, method, GEDiagramScrollToCurrent, 75, HRESULT, ()) \
  GE_MEMBER(98, method, GESymbolGetDashLength, 76, HRESULT, (int32_t SymbolId, int32_t ShapeId, int32_t* DashLength)) \
  GE_MEMBER(99, method, GESymbolGetBreakLength, 77, HRESULT, (int32_t SymbolId, int32_t ShapeId, int32_t* BreakLength)) \
  GE_MEMBER(100, method, GEDiagramSetActiveSymbol, 78, HRESULT, (int32_t SymbolId)) \
  GE_MEMBER(101, method, GEGetMousePositionX, 79, HRESULT, (int32_t* PositionX)) \
  GE_MEMBER(102, method, GEGetMousePositionY, 80, HRESULT, (int32_t* PositionY)) \
  GE_MEMBER(103, method, GELineGetType, 81, HRESULT, (int32_t SymbolId, int32_t* LineType)) \
  GE_MEMBER(104, method, GELineSetType, 82, HRESULT, (int32_t SymbolId, int32_t LineType)) \
  GE_MEMBER(105, method, GEDiagramGetBoxCount, 83, HRESULT, (int32_t DiagramId, int32_t* Count)) \
  GE_MEMBER(106, method, GEDiagramGetLineCount, 84, HRESULT, (int32_t DiagramId, int32_t* Count)) \
  GE_MEMBER(107, method, GEDiagramGetForkCount, 85, HRESULT, (int32_t DiagramId, int32_t* Count)) \
  GE_MEMBER(108, method, GEDiagramGetBox, 86, HRESULT, (int32_t DiagramId, int32_t Index, int32_t* BoxId)) \
  GE_MEMBER(109, method, GEDiagramGetLine, 87, HRESULT, (int32_t DiagramId, int32_t Index, int32_t* LineId)) \
  GE_MEMBER(110, method, GEDiagramGetFork, 88, HRESULT, (int32_t DiagramId, int32_t Index, int32_t* ForkId)) \
  GE_MEMBER(111, method, GEForkGetType, 89, HRESULT, (int32_t SymbolId, int32_t* ForkType)) \
  GE_MEMBER(112, method, GEForkSetType, 90, HRESULT, (int32_t SymbolId, int32_t ForkType)) \
  GE_MEMBER(113, method, GELineGetStartBox, 51, HRESULT, (int32_t SymbolId, int32_t* StartBox)) \
  GE_MEMBER(114, method, GELineGetEndBox, 52, HRESULT, (int32_t SymbolId, int32_t* EndBox)) \
  GE_MEMBER(115, method, GEBoxGetSizeX, 53, HRESULT, (int32_t SymbolId, int32_t* Width)) \
  GE_MEMBER(116, method, GEBoxGetSizeY, 54, HRESULT, (int32_t SymbolId, int32_t* Height)) \
  GE_MEMBER(117, method, GEDiagramPrint, 91, HRESULT, (int32_t DiagramId)) \
  GE_MEMBER(118, method, GEDiagramStretch, 92, HRESULT, (int32_t DiagramId, float Quotient)) \
  GE_MEMBER(119, method, GESetOption, 93, HRESULT, (int32_t Option, intptr_t Value)) \
  GE_MEMBER(120, method, GEGetOption, 94, HRESULT, (int32_t Option, int32_t* Value)) \
  GE_MEMBER(121, method, GESessionClean, 95, HRESULT, ()) \
  GE_MEMBER(122, method, GEUserBoxCreate, 96, HRESULT, (int32_t TemplateId, int32_t* BoxId)) \
  GE_MEMBER(123, method, GEUserLineCreate, 97, HRESULT, (int32_t TemplateId, int32_t* LineId)) \
  GE_MEMBER(124, method, GESaveForUndo, 98, HRESULT, (int32_t UndoType)) \
  GE_MEMBER(125, method, GEMakeUndo, 99, HRESULT, ()) \
  GE_MEMBER(126, method, GEGetUndoType, 100, HRESULT, (int32_t* UndoType)) \
  GE_MEMBER(127, method, GECancelUserNew, 101, HRESULT, ()) \
  GE_MEMBER(128, method, GEDiagramSaveAsPicture, 102, HRESULT, (int32_t DiagramId, BSTR FileSpec)) \
  GE_MEMBER(129, method, GECompartmentHitted, 103, HRESULT, (int32_t* CompartmentId)) \
  GE_MEMBER(130, method, GECompartmentFontDialog, 104, HRESULT, (int32_t CompartmentId, VARIANT_BOOL* Answer)) \
  GE_MEMBER(131, method, GESymbolSetVisible, 105, HRESULT, (int32_t SymbolId, VARIANT_BOOL Visible, VARIANT_BOOL* OldVisible)) \
  GE_MEMBER(132, method, GESymbolSetPicture, 106, HRESULT, (int32_t SymbolId, BSTR FileName)) \
  GE_MEMBER(133, method, GEDiagramLoadFromStream, 107, HRESULT, (BSTR Stream, int32_t* DiagramId)) \
  GE_MEMBER(134, method, GEDiagramSaveToStream, 108, HRESULT, (int32_t DiagramId, BSTR* Stream)) \
  GE_MEMBER(135, method, GECompartmentSetFont, 109, HRESULT, (int32_t CompartmentId, int32_t Height, int32_t Style, int32_t Charset, int32_t Color, BSTR FaceName)) \
  GE_MEMBER(136, method, GEDiagramSetFont, 110, HRESULT, (int32_t DiagramId, int32_t Height, int32_t Style, int32_t Charset, int32_t Color, BSTR FaceName)) \
  GE_MEMBER(137, method, GEDiagramGetSelectedCount, 111, HRESULT, (int32_t DiagramId, int32_t ClassCode, int32_t* Count)) \
  GE_MEMBER(138, method, GEDiagramGetSelected, 112, HRESULT, (int32_t DiagramId, int32_t ClassCode, int32_t Index, int32_t* SymbolId)) \
  GE_MEMBER(139, method, GEDiagramGetModified, 113, HRESULT, (int32_t DiagramId, int32_t ClearFlag, VARIANT_BOOL* Modified)) \
  GE_MEMBER(140, method, GESetPicturePath, 114, HRESULT, (BSTR PicturePath)) \
  GE_MEMBER(141, method, GESymbolSetPictureStyle, 115, HRESULT, (int32_t SymbolId, int32_t Style, int32_t Position, int32_t PositX, int32_t PositY, int32_t Width, int32_t Height)) \
  GE_MEMBER(142, method, GESymbolSetTemplate, 116, HRESULT, (int32_t SymbolId, int32_t TemplateId)) \
  GE_MEMBER(143, method, GEDiagramCopyToClipboard, 117, HRESULT, (int32_t DiagramId, int32_t ContentsFlag, int32_t ClipFormat)) \
  GE_MEMBER(144, method, GEDiagramPasteFromClipboard, 118, HRESULT, (int32_t DiagramId, int32_t ClipFormat)) \
  GE_MEMBER(145, method, GESymbolStyleDialog, 119, HRESULT, (int32_t SymbolId, VARIANT_BOOL* Answer)) \
  GE_MEMBER(146, method, GEAlignSizeDialog, 120, HRESULT, (VARIANT_BOOL* Answer)) \
  GE_MEMBER(147, method, GEDiagramCreateFreeComment, 121, HRESULT, (int32_t DiagramId, int32_t TemplateId, int32_t* FreeComId)) \
  GE_MEMBER(148, method, GEDiagramClean, 122, HRESULT, (int32_t DiagramId)) \
  GE_MEMBER(149, method, GEDiagramSetSelected, 123, HRESULT, (int32_t DiagramId, int32_t ClassCode, int32_t SymbolId)) \
  GE_MEMBER(150, method, GEDiagramGetLayout, 124, HRESULT, (int32_t DiagramId, int32_t* LayoutStyle)) \
  GE_MEMBER(151, method, GESymbolSetName, 125, HRESULT, (int32_t SymbolId, BSTR NameText)) \
  GE_MEMBER(152, method, GESetCaptionText, 126, HRESULT, (BSTR CaptionText)) \
  GE_MEMBER(153, method, GELineChangeEnds, 127, HRESULT, (int32_t Symbol, int32_t StartBox, int32_t EndBox)) \
  GE_MEMBER(154, method, GEForkGetRoot, 128, HRESULT, (int32_t SymbolId, int32_t* Root)) \
  GE_MEMBER(155, method, GEDiagramGetForkForPoint, 129, HRESULT, (int32_t DiagramId, int32_t SymbolId, int32_t x, int32_t y, int32_t* ForkId)) \
  GE_MEMBER(156, method, GEDiagramGetBranchForBox, 130, HRESULT, (int32_t DiagramId, int32_t BoxId, int32_t ParentId, int32_t* BranchId)) \
  GE_MEMBER(157, method, GEDiagramGetSymbolByMyId, 131, HRESULT, (int32_t DiagramId, int32_t Id, int32_t ClassCode, int32_t* SymbolId)) \
  GE_MEMBER(158, method, GEGetRedoType, 132, HRESULT, (int32_t* RedoType)) \
  GE_MEMBER(159, method, GEMakeRedo, 133, HRESULT, ()) \
  GE_MEMBER(160, method, GECancelUndo, 134, HRESULT, ()) \
  GE_MEMBER(161, method, GESymbolSetShape, 136, HRESULT, (int32_t SymbolId, int32_t TemplateId)) \
  GE_MEMBER(162, method, GEDiagramGetBoxFromPosition, 135, HRESULT, (int32_t DiagramId, int32_t PositX, int32_t PositY, int32_t* BoxId)) \
  GE_MEMBER(163, method, GELineGetDirection, 137, HRESULT, (int32_t SymbolId, int32_t* LineDirection)) \
  GE_MEMBER(164, method, GELineSetDirection, 138, HRESULT, (int32_t SymbolId, int32_t LineDirection)) \
  GE_MEMBER(165, method, GELineGetWeight, 139, HRESULT, (int32_t SymbolId, int32_t* LineWeight)) \
  GE_MEMBER(166, method, GELineSetWeight, 140, HRESULT, (int32_t SymbolId, int32_t LineWeight)) \
  GE_MEMBER(167, method, GEDiagramSaveForVL, 141, HRESULT, (int32_t DiagramId, MemHandle* Handle)) \
  GE_MEMBER(168, method, GEDiagramLoadForVL, 142, HRESULT, (MemHandle Handle, int32_t* DiagramId)) \
  GE_MEMBER(169, method, GEDiagramReroutePaths, 143, HRESULT, (int32_t DiagramId)) \
  GE_MEMBER(170, method, GEDiagramRerouteSelectedPaths, 144, HRESULT, (int32_t DiagramId)) \
  GE_MEMBER(171, method, GEUserPinCreate, 145, HRESULT, (int32_t TemplateId, int32_t* PinId)) \
  GE_MEMBER(172, method, GELineGetEndPin, 146, HRESULT, (int32_t SymbolId, int32_t* EndBox, int32_t* EndPin)) \
  GE_MEMBER(173, method, GELineGetStartPin, 147, HRESULT, (int32_t SymbolId, int32_t* StartBox, int32_t* StartPin)) \
  GE_MEMBER(174, method, GEBoxCreatePin, 148, HRESULT, (int32_t BoxId, int32_t TemplateId, int32_t* PinId)) \
  GE_MEMBER(175, method, GEBoxGetPinCount, 149, HRESULT, (int32_t BoxId, int32_t* Count)) \
  GE_MEMBER(176, method, GEBoxGetPin, 150, HRESULT, (int32_t BoxId, int32_t Index, int32_t* PinId)) \
  GE_MEMBER(177, method, GEPinSetProportional, 151, HRESULT, (int32_t PinId, float PropX, float PropY)) \
  GE_MEMBER(178, method, GESymbolSetAlignment, 152, HRESULT, (int32_t SymbolId, int32_t Alignment)) \
  GE_MEMBER(179, method, GELineSetPoints, 153, HRESULT, (int32_t SymbolId, int32_t PointCount, const int32_t* Points)) \
  GE_MEMBER(180, method, GEDiagramPasteForVL, 154, HRESULT, (int32_t DiagramId, MemHandle Handle)) \
  GE_MEMBER(181, method, GESymbolStartAnimation, 155, HRESULT, (int32_t SymbolId, int32_t StartTime, int32_t Interval)) \
  GE_MEMBER(182, method, GESymbolSetExtId, 156, HRESULT, (int32_t SymbolId, int32_t ExtId1, int32_t ExtId2)) \
  GE_MEMBER(183, method, GESymbolGetExtId, 157, HRESULT, (int32_t SymbolId, int32_t* ExtId1, int32_t* ExtId2)) \
  GE_MEMBER(184, method, GEDiagramGetSymbolByExtId, 158, HRESULT, (int32_t DiagramId, int32_t Id, int32_t ClassCode, int32_t* SymbolId)) \
  GE_MEMBER(185, method, GESymbolRemoveCompartment, 159, HRESULT, (int32_t SymbolId, int32_t Index, int32_t* Answer))
