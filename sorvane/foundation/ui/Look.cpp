/*
 * Sets up fonts, colours, style and button texts once for the whole QApplication;
 * ApplyApplicationLook puts them in one after another. Style draws through Fusion and takes the
 * colour of its scroll handles from the palette that LightPalette builds. Texts come from two
 * translators, and Qt asks the one installed last first, so ButtonTexts answers before Qt's own
 * catalogue does.
 */
#include "sorvane/foundation/ui/Look.h"

#include <QApplication>
#include <QFont>
#include <QHash>
#include <QLibraryInfo>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTranslator>

namespace sorvane {
namespace {

constexpr int FontPixelSize = 12;

// The standard buttons are Japanese also where Qt's own translations are not installed.
class ButtonTexts : public QTranslator {
 public:
  using QTranslator::QTranslator;

  // The base class calls itself empty while no file is loaded, and installTranslator answers false
  // for an empty translator and sends no LanguageChange event.
  bool isEmpty() const override { return false; }

  QString translate(const char* context, const char* source, const char*, int) const override {
    static const QHash<QByteArray, QString> texts = {
        {"OK", "OK"},        {"Cancel", "キャンセル"}, {"&Yes", "はい(&Y)"}, {"&No", "いいえ(&N)"},
        {"Retry", "再試行"}, {"Close", "閉じる"},      {"Open", "開く"},     {"Save", "保存"},
    };
    // A key that is not in the table gives a null string, which sends Qt on to the translator
    // installed before this one, and at last to the source text. The "&" is part of the key.
    return qstrcmp(context, "QPlatformTheme") == 0 ? texts.value(source) : QString();
  }
};

// Fusion, with no pictures on the standard buttons (ours have none) and with scroll handles that can be told from
// their grooves in light colours.
class Style : public QProxyStyle {
 public:
  Style() : QProxyStyle("Fusion") {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* answer) const override {
    return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 0 : QProxyStyle::styleHint(hint, option, widget, answer);
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    // Fusion paints the whole bar first, so that the fill lands on top of its handle. The 2 pixels
    // left free on each side keep the handle's outline: a handle of 14 by 40 gets a fill of 10 by
    // 36.
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_ScrollBar || !(option->subControls & SC_ScrollBarSlider)) return;
    const QRect handle = subControlRect(control, option, SC_ScrollBarSlider, widget);
    painter->fillRect(handle.adjusted(2, 2, -2, -2), option->palette.mid());
  }
};

void InstallJapaneseTexts() {
  // The application keeps only a pointer to an installed translator, so qApp is made the parent
  // and both live as long as it does.
  auto* qtTexts = new QTranslator(qApp);
  if (qtTexts->load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(qtTexts);
  QApplication::installTranslator(new ButtonTexts(qApp));
}

// Faces whose digits are half as wide as a kanji come first: the forms and grids are dense.
QFont JapaneseFont() {
  QFont font;
  font.setFamilies({"BIZ UDGothic", "BIZ UDゴシック", "Noto Sans CJK JP", "Meiryo UI", "MS PGothic", "IPAGothic"});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(FontPixelSize);
  return font;
}

QPalette LightPalette() {
  const QColor ink(0x1B, 0x1F, 0x23);
  // This constructor derives the other roles from the button and window colours, so the roles set
  // below must come after it.
  QPalette palette(QColor(0xF6, 0xF6, 0xF3), QColor(0xF2, 0xF2, 0xEE));
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::AlternateBase, QColor(0xF7, 0xF8, 0xF4));
  palette.setColor(QPalette::Midlight, QColor(0xE6, 0xEB, 0xE4));
  palette.setColor(QPalette::Mid, QColor(0xB8, 0xC0, 0xB6));
  palette.setColor(QPalette::Highlight, QColor(0x1E, 0x6B, 0x45));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(role, ink);
    // Setting a role without a group, as just above, covers the disabled group too, so the grey
    // has to follow the ink.
    palette.setColor(QPalette::Disabled, role, QColor(0x96, 0x99, 0x96));
  }
  return palette;
}

}  // namespace

void ApplyApplicationLook() {
  QApplication::setStyle(new Style);
  QApplication::setPalette(LightPalette());
  QApplication::setFont(JapaneseFont());
  InstallJapaneseTexts();
}

}  // namespace sorvane
