#pragma once

#include <vector>

#include <QStringList>

#include "sorvane/race/FactorTable.h"

// The lines of the factor tables as people read them.
namespace sorvane {

class TConfig;

// "血統", "インブリード", "馬番" or "騎手".
QString FactorName(Factor factor);

struct FactorColumn {
  QString title;
  int width;
  Qt::Alignment alignment;
};

// Every factor's columns begin with these many that name the course.
inline constexpr int CourseColumnCount = 3;

// The course, what the factor tells apart, then rate, races and hits.
std::vector<FactorColumn> FactorColumns(Factor factor);

// The texts of one line of the factor's table, one for each column.
QStringList FactorRow(const TConfig& config, Factor factor, SjisView line);

// The rows of one course, the best rate first.
std::vector<QStringList> FactorRowsOfCourse(const TConfig& config, Factor factor, const FactorTable& table,
                                            SjisView courseKey);

// The period over which the factor's table was totalled; empty unless it was saved here.
QString FactorPeriodText(const TConfig& config, Factor factor);

}  // namespace sorvane
