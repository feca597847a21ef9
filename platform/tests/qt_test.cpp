/*
 * Exercises the Qt side of the platform layer without a screen: text conversion, file filters, the
 * save dialog, widget grabbing and modal forms. Modal dialogs block their caller, so a test first
 * installs a hook with setModalHook. The hook runs while the dialog is up, plays the user and
 * closes it.
 */
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/qt_ui.h"

namespace {

using namespace platform;

TEST(QtPlatform, RunsOffscreen) { EXPECT_EQ(QGuiApplication::platformName(), "offscreen"); }

TEST(QtPlatform, StringConversionKeepsUtf16) {
  const WideString text = u"Šalna \U0001F600";
  // The emoji takes a surrogate pair, so both halves must come through.
  EXPECT_EQ(fromQString(toQString(text)), text);
  EXPECT_EQ(toQString(u"abc").size(), 3);
}

TEST(QtPlatform, FileFilterFromVclForm) {
  // The VCL form alternates description and patterns between bars; Qt wants the patterns in
  // brackets after the description, parted by spaces.
  EXPECT_EQ(qtFileFilter(u"XML files|*.xml;*.xm_|All|*"), QString("XML files (*.xml *.xm_);;All (*)"));
  EXPECT_EQ(qtFileFilter(u""), QString());
  // A description that names its patterns already shows them once.
  EXPECT_EQ(qtFileFilter(u"Metafiles (*.wmf)|*.wmf|XML (*.xml;*.xm_)|*.xml;*.xm_|Pictures (*.bmp)|*.jpg"),
            QString("Metafiles (*.wmf);;XML (*.xml *.xm_);;Pictures (*.bmp) (*.jpg)"));
}

TEST(QtPlatform, TheExtensionAFilterNames) {
  // Filter numbers start at 1. Entry 3 names two extensions and entries 4 and 5 wildcards, so none
  // of them gives a single extension; 0 and 6 lie outside the list.
  const char16_t filter[] = u"Metafiles (*.wmf)|*.wmf|Enhanced metafiles (*.emf)|*.emf|XML|*.xml;*.xm_|All|*|Any|*.*";
  EXPECT_EQ(filterExtension(filter, 1), u"wmf");
  EXPECT_EQ(filterExtension(filter, 2), u"emf");
  EXPECT_EQ(filterExtension(filter, 3), u"");
  EXPECT_EQ(filterExtension(filter, 4), u"");
  EXPECT_EQ(filterExtension(filter, 5), u"");
  EXPECT_EQ(filterExtension(filter, 0), u"");
  EXPECT_EQ(filterExtension(filter, 6), u"");
}

// The save dialog shows the filter the request names, and a name typed without an extension takes
// the extension of the filter shown when the user accepts: the one shown first, or the one chosen
// after; a filter that names no single extension leaves it to the request's default.
TEST(QtPlatform, ASaveDialogShowsTheRequestedFilterAndAddsItsExtension) {
  const std::filesystem::path folder = std::filesystem::current_path();
  struct Case {
    const char* name;
    int chosenFilter;  // 0: the one shown first
    const char* typed;
    const char* saved;
  };
  const Case cases[] = {
      {"the filter shown first", 0, "diagram", "diagram.emf"},
      {"another filter chosen", 3, "diagram", "diagram.bmp"},
      {"a name with an extension", 0, "diagram.gif", "diagram.gif"},
      {"a filter of every file", 4, "diagram", "diagram.EMF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FileDialogRequest request;
    request.caption = u"Save As Picture";
    request.folder = fromQString(QString::fromStdString(folder.string()));
    request.filter = u"Metafiles (*.wmf)|*.wmf|Enhanced metafiles (*.emf)|*.emf|Windows bitmaps (*.bmp)|*.bmp|"
                     u"All files|*";
    // Counts from 1, so 2 is the enhanced metafiles entry, at combo index 1.
    request.filterIndex = 2;
    request.defaultExtension = u"EMF";
    QString shownFirst;
    // Runs inside chooseSaveFile; the widgets are found by the object names of Qt's own file
    // dialog.
    setModalHook([&](QDialog& shown) {
      auto* types = shown.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      auto* name = shown.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      auto* buttons = shown.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
      ASSERT_NE(types, nullptr);
      ASSERT_NE(name, nullptr);
      ASSERT_NE(buttons, nullptr);
      shownFirst = types->currentText();
      // The user picks it from the list with the arrow keys.
      while (c.chosenFilter != 0 && types->currentIndex() < c.chosenFilter - 1) {
        // For choice 3 the target index is 2: starting from 1, one press is enough. Setting the
        // index directly would not send the activated signal that a user's choice does.
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(types, &down);
      }
      name->setText(QString::fromLatin1(c.typed));
      buttons->button(QDialogButtonBox::Save)->click();
    });
    QtUiServices services;
    const std::optional<WideString> chosen = services.chooseSaveFile(request);
    // The hook refers to this iteration's locals, so it is taken away before they go out of scope.
    setModalHook({});
    EXPECT_TRUE(shownFirst.startsWith(QStringLiteral("Enhanced metafiles (*.emf)"))) << shownFirst.toStdString();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(std::filesystem::path(toQString(*chosen).toStdString()), folder / c.saved);
  }
}

TEST(QtPlatform, WidgetGrabbedToImage) {
  QLabel label("Veltra");
  label.resize(120, 40);
  label.setStyleSheet("background: rgb(255, 0, 0); color: white;");
  const QImage image = label.grab().toImage();
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(120, 40));
  // A point near the corner shows the background, clear of the text.
  EXPECT_EQ(QColor(image.pixel(2, 2)), QColor(255, 0, 0));
}

TEST(QtPlatform, ModalHookDrivesTheForm) {
  QDialog form;
  auto* edit = new QLineEdit(&form);
  auto* ok = new QPushButton("OK", &form);
  // Accepting is what ends the modal loop; without this connection the click would leave showModal
  // waiting.
  QObject::connect(ok, &QPushButton::clicked, &form, &QDialog::accept);
  auto* layout = new QVBoxLayout(&form);
  layout->addWidget(edit);
  layout->addWidget(ok);
  bool wasVisible = false;
  setModalHook([&](QDialog& shown) {
    wasVisible = shown.isVisible();
    shown.findChild<QLineEdit*>()->setText("typed");
    shown.findChild<QPushButton*>()->click();
  });
  EXPECT_EQ(showModal(form), QDialog::Accepted);
  EXPECT_TRUE(wasVisible);
  // The form lives on the stack and is only hidden by closing, so its edit can still be read.
  EXPECT_EQ(edit->text(), "typed");
  EXPECT_FALSE(form.isVisible());
}

}  // namespace
