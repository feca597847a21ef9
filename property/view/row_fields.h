#pragma once
// The value fields of the rows: a single-line edit, a multi-line memo and an editable combo
// box, read and written through one small interface.
#include <string_view>

#include "platform/wide_string.h"

class QComboBox;
class QFont;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace property {

class RowField {
 public:
  virtual ~RowField() = default;

  virtual WideString value() const = 0;
  virtual void setValue(std::u16string_view text) = 0;
  // Fields without a list of choices ignore them.
  virtual void addChoice(std::u16string_view text) {}
  // The width the field wants, measured with the dialog's font.
  virtual int preferredWidth(const QFont& font) const = 0;
  virtual QWidget* control() const = 0;
};

class SingleInputField final : public RowField {
 public:
  explicit SingleInputField(QWidget* parent);
  WideString value() const override;
  void setValue(std::u16string_view text) override;
  int preferredWidth(const QFont& font) const override;
  QWidget* control() const override;

 private:
  QLineEdit* edit_;
};

// Shows every kind of line break as a new line; its value separates lines with CR LF.
class NonSingleInputField final : public RowField {
 public:
  explicit NonSingleInputField(QWidget* parent);
  WideString value() const override;
  void setValue(std::u16string_view text) override;
  int preferredWidth(const QFont& font) const override;
  QWidget* control() const override;

 private:
  QPlainTextEdit* memo_;
};

class MenuField final : public RowField {
 public:
  explicit MenuField(QWidget* parent);
  WideString value() const override;
  void setValue(std::u16string_view text) override;
  void addChoice(std::u16string_view text) override;
  int preferredWidth(const QFont& font) const override;
  QWidget* control() const override;

 private:
  QComboBox* combo_;
};

}  // namespace property
