#pragma once
// The two dialogs of a print job, run modally for the printer.
#include <cstdint>
#include <string>
#include <vector>

#include "plano/page_printing.h"

class GEDiagram;
class QIcon;
struct PaintSettings;

// "Page Information" on the record; `title` is shown and read back. True on OK.
bool RunSetPageForm(QWidget* owner, const QIcon& icon, TPageSetupRecord& record, PrintDevice& device,
                    std::u16string& title);

// "Select pages to print": fills `selection` (row x columns + column, 1 prints). True on OK
// with at least one page chosen.
bool RunSelectPagesForm(QWidget* owner, const QIcon& icon, int32_t columns, int32_t rows,
                        const TPageSetupRecord& record, std::vector<uint8_t>& selection, GEDiagram& diagram,
                        const PaintSettings& settings);
