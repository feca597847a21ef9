#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "platform/qt_ui.h"

namespace {

using namespace platform;

TEST(QtPlatform, RunsOffscreen) { EXPECT_EQ(QGuiApplication::platformName(), "offscreen"); }

TEST(QtPlatform, StringConversionKeepsUtf16) {
  const WideString text = u"Šalna \U0001F600";
  EXPECT_EQ(fromQString(toQString(text)), text);
  EXPECT_EQ(toQString(u"abc").size(), 3);
}

TEST(QtPlatform, FileFilterFromVclForm) {
  EXPECT_EQ(qtFileFilter(u"XML files|*.xml;*.xm_|All|*"), QString("XML files (*.xml *.xm_);;All (*)"));
  EXPECT_EQ(qtFileFilter(u""), QString());
}

TEST(QtPlatform, WidgetGrabbedToImage) {
  QLabel label("Veltra");
  label.resize(120, 40);
  label.setStyleSheet("background: rgb(255, 0, 0); color: white;");
  const QImage image = label.grab().toImage();
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(120, 40));
  EXPECT_EQ(QColor(image.pixel(2, 2)), QColor(255, 0, 0));
}

TEST(QtPlatform, ModalHookDrivesTheForm) {
  QDialog form;
  auto* edit = new QLineEdit(&form);
  auto* ok = new QPushButton("OK", &form);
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
  EXPECT_EQ(edit->text(), "typed");
  EXPECT_FALSE(form.isVisible());
}

}  // namespace
