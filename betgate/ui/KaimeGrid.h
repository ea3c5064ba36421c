#pragma once

#include <QTableView>

namespace betgate {

class Confirmation;

// "1,234,500"
QString FormatYen(qint64 yen);

// The read-only list of the confirmation window, a row per returned bet. Long legs wrap, so that none is cut off.
class KaimeGrid : public QTableView {
 public:
  KaimeGrid(const Confirmation& confirmation, QWidget* parent);
};

}  // namespace betgate
