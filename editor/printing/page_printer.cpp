// A print job: the two dialogs, then the chosen pages column by column.
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <exception>

#include "platform/format.h"
#include "platform/ui_services.h"
#include "platform/vcl.h"
#include "plano/compartment_text.h"
#include "plano/diagram.h"
#include "plano/objects.h"
#include "plano/paint_back_ends.h"
#include "plano/session.h"
#include "printing/page_dialogs.h"
#include "printing/page_marks.h"

namespace {

// Decoration pen width and font height are in paper units and scaled to the printer; 2 is a
// fiftieth of an inch.
constexpr int32_t kDecorationPen = 2;
constexpr int32_t kDecorationFont = 13;
constexpr int32_t kDashLength = 8;
constexpr int32_t kDashPeriod = 12;

std::u16string DateTimeText(const TPageSetupRecord& r) {
  const platform::DateTime now = platform::Now();
  if (r.date && r.time) return platform::FormatDateTime(u"dd/mm/yyyy hh:nn:ss", now);
  if (r.date) return platform::FormatDateTime(u"dd/mm/yyyy", now);
  if (r.time) return platform::FormatDateTime(u"hh:nn:ss", now);
  return {};
}

// The way back from PaperUnits: 25 paper units at 600 dpi are 150 pixels.
int32_t ToDevice(int32_t paper, int32_t dpi) { return MulDivTruncated(paper, dpi, 100); }

}  // namespace

// One job's painter on the printer and the geometry it prints with.
class PagePrinter::Job {
 public:
  // The record, page, grid and texts are kept by reference and must outlive the job.
  Job(QPagedPaintDevice& device, const TPageSetupRecord& record, const PageGeometry& page, const PageGrid& grid,
      const PageTexts& texts, const PaintSettings& settings)
      : qpainter_(&device),
        backEnd_(qpainter_),
        painter_(backEnd_, record.colorMode, settings),
        text_(measurer_, settings),
        record_(record),
        page_(page),
        grid_(grid),
        texts_(texts) {
    font_.SetFaceName(u"Arial");
    painter_.TextPainter = &text_;
  }

  bool Active() const { return qpainter_.isActive(); }
  void End() { qpainter_.end(); }

  // Takes c and r from 0, while the page functions count from 1. The decorations are drawn in
  // paper units, the diagram in its own units under a clip, and the join marks in paper units
  // again, so the mapping changes twice per page.
  void PrintPage(GEDiagram& diagram, int32_t c, int32_t r) {
    const int32_t position = PagePosition(c + 1, r + 1, grid_.columns, grid_.rows);
    MapPaper();
    DrawMarks(PageDecorations(record_, page_, texts_, c + 1, r + 1, grid_.columns, grid_.rows), true);
    const GERect& d = record_.diagramRect;
    // Neighbouring parts meet without overlapping: with pages 1000 wide, column 0 covers 0 to 1000
    // and column 1 covers 1000 to 2000 from the diagram's left.
    const GERect part{d.left + c * grid_.pageWidth, d.top + r * grid_.pageHeight, d.left + (c + 1) * grid_.pageWidth,
                      d.top + (r + 1) * grid_.pageHeight};
    const int32_t offsetX = ToDevice(page_.offsetX, page_.dpiX), offsetY = ToDevice(page_.offsetY, page_.dpiY);
    // Pixel 0 is the corner of the printable area, not of the paper, so the unprintable edge is
    // taken off.
    const int32_t innerLeft = ToDevice(page_.inner.left, page_.dpiX) - offsetX;
    const int32_t innerTop = ToDevice(page_.inner.top, page_.dpiY) - offsetY;
    // Maps the part's corner to the content's corner and its size to the content's size. The
    // device offset is subtracted, hence the minus signs. Content 700 wide at 600 dpi spreads one
    // grid page's width over 4200 pixels.
    painter_.SetOrigin(part.left, part.top);
    painter_.SetScaleDivisors(grid_.pageWidth, grid_.pageHeight);
    painter_.SetDeviceOffset(-innerLeft, -innerTop);
    painter_.SetScaleMultipliers(ToDevice(page_.contentWidth, page_.dpiX), ToDevice(page_.contentHeight, page_.dpiY));
    // Drawing may run past the content by the record's clip margin.
    const int32_t spill = ToDevice(record_.clipMargin, page_.dpiX);
    const GERect clip{innerLeft - spill, innerTop - spill, innerLeft + ToDevice(page_.contentWidth, page_.dpiX) + spill,
                      innerTop + ToDevice(page_.contentHeight, page_.dpiY) + spill};
    backEnd_.ClipTo(&clip);
    // This rectangle is in diagram units and without the margin; the device rectangle after it
    // includes the margin.
    painter_.SetClipRect(part.left, part.top, part.right, part.bottom);
    painter_.SetDeviceClipRect(clip.left, clip.top, clip.right, clip.bottom);
    // Set before painting, as the text engine points at the font of the diagram being printed.
    text_.DefaultFont = &diagram.DefaultFont();
    diagram.Paint(painter_, part);
    // The clip has to go before the join marks, which lie outside the content, and before the next
    // page's decorations.
    backEnd_.ClipTo(nullptr);
    if (record_.printingMode == 1 || record_.printingMode == 3) {
      // Painting the diagram left its own mapping in place, and the marks are in paper units.
      MapPaper();
      DrawMarks(JoinMarks(record_, page_, position), false);
    }
  }

 private:
  // Paper units onto the printer's pixels.
  void MapPaper() {
    painter_.SetOrigin(0, 0);
    painter_.SetScaleDivisors(record_.pageWidth, record_.pageHeight);
    painter_.SetDeviceOffset(ToDevice(page_.offsetX, page_.dpiX), ToDevice(page_.offsetY, page_.dpiY));
    painter_.SetScaleMultipliers(ToDevice(record_.pageWidth, page_.dpiX), ToDevice(record_.pageHeight, page_.dpiY));
  }

  // Needs the mapping of MapPaper, since pen width and font height are scaled by it. Join marks
  // get a pen of 1 pixel, and the null brush leaves circles unfilled. The former pen and brush are
  // put back at the end.
  void DrawMarks(const std::vector<PageMark>& marks, bool decorations) {
    const PaintPen oldPen = painter_.SelectPen(PaintPen{false, decorations ? painter_.ScaleLength(kDecorationPen) : 1, 0});
    const PaintBrush oldBrush = painter_.SelectBrush(PaintBrush{true, 0});
    const int32_t fontHeight = painter_.ScaleLength(kDecorationFont);
    backEnd_.SetFont(font_, fontHeight, false);
    QFont qfont = font_.CreateQFont();
    qfont.setPixelSize(std::max(1, fontHeight));
    // Measured for the printer itself, so that widths are in the same pixels the texts are placed
    // in.
    const QFontMetrics metrics(qfont, qpainter_.device());
    for (const PageMark& m : marks) {
      switch (m.kind) {
        case PageMark::Line: painter_.MoveTo(m.x1, m.y1), painter_.LineTo(m.x2, m.y2); break;
        case PageMark::DashedLine: Dashes(m); break;
        case PageMark::Circle: painter_.Ellipse(m.x1, m.y1, m.x2, m.y2); break;
        default: Text(m, metrics); break;
      }
    }
    painter_.SelectBrush(oldBrush);
    painter_.SelectPen(oldPen);
  }

  // Draws 8 units and skips 4, cutting the last dash at the end: a line from 0 to 30 gives 0-8,
  // 12-20 and 24-30. A line that is not horizontal is taken as vertical.
  void Dashes(const PageMark& m) {
    const bool across = m.y1 == m.y2;
    const int32_t from = across ? m.x1 : m.y1, to = across ? m.x2 : m.y2;
    for (int32_t at = from; at < to; at += kDashPeriod) {
      const int32_t end = std::min(at + kDashLength, to);
      if (across) painter_.HorzLine(at, end, m.y1);
      else painter_.VertLine(m.x1, at, end);
    }
  }

  // The back end is given the text's top left corner, so a right-hand anchor moves it left by its
  // width and a bottom anchor up by its height.
  void Text(const PageMark& m, const QFontMetrics& metrics) {
    const PaintPoint at = painter_.Transform(m.x1, m.y1);
    const QString text = QString::fromUtf16(m.text.data(), qsizetype(m.text.size()));
    const int32_t width = m.kind == PageMark::TextTopLeft ? 0 : metrics.horizontalAdvance(text);
    const int32_t height = m.kind == PageMark::TextBottomRight ? metrics.height() : 0;
    backEnd_.DrawText(at.x - width, at.y - height, m.text, 0);
  }

  // The order of these members matters: each is built on ones before it, the back end on the
  // QPainter, the painter on the back end and the text engine on the measurer, and they are
  // destroyed in reverse.
  QPainter qpainter_;
  QPainterBackEnd backEnd_;
  GEPainter painter_;
  QtTextMeasurer measurer_;
  CompartmentTextEngine text_;
  GEFont font_;
  const TPageSetupRecord& record_;
  const PageGeometry& page_;
  const PageGrid& grid_;
  const PageTexts& texts_;
};

PagePrinter::PagePrinter(GESession& session, std::unique_ptr<PrintDevice> device)
    : session_(session), device_(std::move(device)) {}

PagePrinter::~PagePrinter() = default;

// Asks the device once and keeps the answer: state_ is 0 before the check, 1 without a usable
// printer and 2 with one. Later calls only repeat the message, if asked to.
bool PagePrinter::CheckPrinter(bool showError) {
  if (state_ == 0) {
    state_ = 1;
    // Set beforehand, so there is a text to show even if the check supplies none.
    error_ = u"No printer selected";
    if (device_->Check(error_)) state_ = 2;
  }
  if (showError && state_ == 1) platform::showMessage(session_.GetCaptionText(), error_, platform::MessageIcon::Error);
  return state_ == 2;
}

// Gives how much of a diagram one page holds: content 700 wide at zoom 500 shows 1400 units. On
// false, width and height are left unchanged.
bool PagePrinter::GetPrintableSize(int32_t& width, int32_t& height, const TPageSetupRecord& record) {
  if (!CheckPrinter(false)) return false;
  const PageGeometry page = PageGeometryOf(record, device_->Metrics());
  const int32_t zoom = record.zoom > 0 ? record.zoom : 1000;
  width = MulDivTruncated(ContentWidth(page.printableWidth, record), 1000, zoom);
  height = MulDivTruncated(ContentHeight(page.printableHeight, record), 1000, zoom);
  return true;
}

bool PagePrinter::PageSize(int32_t printZoom, int32_t& width, int32_t& height) {
  TPageSetupRecord record;
  record.zoom = printZoom;
  return GetPrintableSize(width, height, record);
}

void PagePrinter::Print(GEDiagram& diagram, int32_t printZoom, const GERect& contents, const WideString& picturePath) {
  TPageSetupRecord record;
  record.zoom = printZoom;
  record.diagramRect = contents;
  try {
    PrintDiagram(diagram, record, picturePath);
  } catch (const std::exception& error) {
    platform::showMessage(session_.GetCaptionText(), platform::fromUtf8(error.what()), platform::MessageIcon::Error);
  }
}

// Works on its own copy of the record, filled in step by step: the dialog's choices, the content
// size, the fitted zoom, the grid. Each step reads what earlier ones stored. Cancelling either
// dialog ends the job before the device is begun.
void PagePrinter::PrintDiagram(GEDiagram& diagram, TPageSetupRecord record, const WideString& pictureFolder) {
  if (!CheckPrinter(true) || device_->Printing()) return;
  // A stored zoom of 0 or less prints at 100 %.
  if (record.zoom <= 0) record.zoom = 1000;
  const int32_t w = record.diagramRect.right - record.diagramRect.left - 10;
  const int32_t h = record.diagramRect.bottom - record.diagramRect.top - 10;
  PageTexts texts{diagram.GetName(), {}};
  if (!RunSetPageForm(session_.OwnerWindow(), session_.AlignIcon(), record, *device_, texts.title)) return;
  // Computed after the dialog, which may have changed the margins, the paper or the printer.
  const PageGeometry page = PageGeometryOf(record, device_->Metrics());
  record.contentWidth = page.contentWidth;
  record.contentHeight = page.contentHeight;
  if (page.contentWidth <= 0 || page.contentHeight <= 0) {
    platform::showMessage(session_.GetCaptionText(), u"The margins leave no room for the diagram on the page.",
                          platform::MessageIcon::Error);
    return;
  }
  record.zoom = FittedZoom(record, w, h);
  const PageGrid grid = PageGridOf(record, w, h);
  record.pageWidthInDiagram = grid.pageWidth;
  record.pageHeightInDiagram = grid.pageHeight;
  // Checked before the selection is allocated, with a 64-bit product because 100000 x 100000 pages
  // would overflow 32 bits.
  if (int64_t(grid.columns) * grid.rows > kMostPages) {
    platform::showMessage(session_.GetCaptionText(),
                          platform::Format(u"The diagram would print on %d x %d pages: choose a smaller print zoom.",
                                           {grid.columns, grid.rows}),
                          platform::MessageIcon::Error);
    return;
  }
  std::vector<uint8_t> selection(size_t(grid.columns) * size_t(grid.rows), 0);
  if (!RunSelectPagesForm(session_.OwnerWindow(), session_.AlignIcon(), grid.columns, grid.rows, record, selection,
                          diagram, session_.Settings())) {
    return;
  }
  // Taken once, after the dialogs, so all pages of the job bear the same moment.
  texts.dateTime = DateTimeText(record);
  WideString error;
  QPagedPaintDevice* output = device_->Begin(texts.title, error);
  if (!output) {
    // A null device without an error text ends the job silently.
    if (!error.empty()) platform::showMessage(session_.GetCaptionText(), error, platform::MessageIcon::Error);
    return;
  }
  // A copy, so that the picture folder of this job does not change the session's settings.
  PaintSettings settings = session_.Settings();
  settings.picturePath = pictureFolder;
  bool printed = false;
  {
    // The inner scope destroys the job's painter before the device is ended.
    Job job(*output, record, page, grid, texts, settings);
    for (int32_t c = 0; c < grid.columns && job.Active(); ++c) {
      for (int32_t r = 0; r < grid.rows; ++r) {
        // The selection is stored row by row although the pages are printed column by column.
        if (!selection[size_t(r) * size_t(grid.columns) + size_t(c)]) continue;
        // Starts a new page only between printed pages: the device opens with one ready, and a
        // call before the first would leave it blank.
        if (printed) output->newPage();
        job.PrintPage(diagram, c, r);
        printed = true;
      }
    }
    // Read before End, after which the painter is never active.
    printed = job.Active();
    job.End();
  }
  // The device is ended first in the condition, so it is closed even when the painter has failed.
  if (!device_->End() || !printed) {
    platform::showMessage(session_.GetCaptionText(), u"The print job failed.", platform::MessageIcon::Error);
  }
}
