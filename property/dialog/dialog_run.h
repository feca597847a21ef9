#pragma once
// One run of the property dialog for the first PropertyDgrCmd: build, show, write back,
// report the outcome and delete the command. Errors leave as PropertyError.
class QWidget;

namespace property {

void runPropertyDialog(QWidget* owner);

}  // namespace property
