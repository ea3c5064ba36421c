#pragma once

#include <QWidget>

#include "sorvane/race/FactorTable.h"

class QLabel;

namespace sorvane {

class Grid;
class TConfig;

// A grid with the factor's columns; see FactorColumns.
Grid* NewFactorGrid(const char* name, Factor factor);

// A tab of the race card: how one factor has fared on the race's course.
class FactorPage : public QWidget {
  Q_OBJECT

 public:
  FactorPage(const TConfig& config, Factor factor, const FactorTable& table);

  // The rows are made when the page is seen, which for most races it never is.
  void SetCourse(SjisView courseKey);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Fill();

  const TConfig& config_;
  const Factor factor_;
  const FactorTable& table_;
  QLabel* lblPeriod_;
  Grid* grid_;
  Sjis courseKey_;
  bool filled_ = true;
};

}  // namespace sorvane
