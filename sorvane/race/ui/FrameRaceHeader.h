#pragma once

#include <QWidget>

class QLabel;

namespace sorvane {

struct RaceHeaderTexts;

// The masthead of the race card and of the results window: which race it is, and how it is run.
class TfraRaceHeader : public QWidget {
  Q_OBJECT

 public:
  explicit TfraRaceHeader(const char* name, QWidget* parent = nullptr);

  void Show(const RaceHeaderTexts& texts);

 private:
  // Makes the label that shows this text.
  QLabel* LabelFor(QString RaceHeaderTexts::*text, const char* name, int pixelSize,
                   QFont::Weight weight = QFont::Normal);
  QWidget* MakeRaceNumber();

  QWidget* MakeFacts();

  std::vector<std::pair<QLabel*, QString RaceHeaderTexts::*>> labels_;
};

}  // namespace sorvane
