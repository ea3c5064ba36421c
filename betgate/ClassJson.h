#pragma once

#include <QHash>
#include <QStringList>

#include "betgate/Result.h"

namespace betgate {

// A reply of IPAT: one flat JSON object, whose member "nb" or "gnb" lists the returned bet records.
class TJson {
 public:
  // Failed for anything but one object, for a repeated member name, and for records that are not in an array. The
  // reader is then empty.
  Result SetJson(const QString& AJsonText);

  // A string without its quotes, a number or truth value as written; empty for anything else or a missing member.
  QString GetValue(const QString& AKey) const { return jsonDict_.value(AKey); }

  bool ReportsSuccess() const { return GetValue("erc") == "000"; }

  // The returned records, in order.
  const QStringList& KaimePara() const { return kaimePara_; }

 private:
  class Reader;

  void Clear();

  QHash<QString, QString> jsonDict_;
  QStringList kaimePara_;
};

}  // namespace betgate
