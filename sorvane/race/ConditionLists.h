#pragma once

#include <vector>

#include <QStringList>

// The items of the combo boxes with which a back-test chooses its races.
namespace sorvane {

struct ComboItem {
  QString text;
  int code = 0;
};

QStringList FillAreaCombo();
// An empty item, then the venues of `area`, which is an item of FillAreaCombo.
QStringList FillJomeiCombo(const QString& area);
// An empty item, then the track kinds 1 to 3.
QStringList FillTrackCombo();
// Each begins with an empty item of code 0.
std::vector<ComboItem> FillShubetsuCombo();
std::vector<ComboItem> FillJokenCombo();
std::vector<ComboItem> FillJuryoCombo();
// The eight bet types in code order.
QStringList FillKakeshikiCombo();

// "芝", "ダート" or "障害" for 1 to 3, else "＊".
QString TrackKindName(int kind);

}  // namespace sorvane
