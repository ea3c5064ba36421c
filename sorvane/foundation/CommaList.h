#pragma once

#include <optional>
#include <vector>

#include <QStringList>

#include "sorvane/foundation/Sjis.h"

// Fields joined by commas, as stored accounts and bet logs have them. A field that holds a blank, a comma or a quote
// stands in quotes, its own quotes doubled.
namespace sorvane {

QString JoinCommaList(QStringList fields);
// An empty text is one empty field.
QStringList SplitCommaList(const QString& text);

// The fields of a list of printable ASCII that quotes nothing and needs no quotes, as nearly every bet line: read as
// text, each is what its bytes are, and joined by commas they give the list again. Nothing for any other list.
std::optional<std::vector<SjisView>> SplitPlainCommaList(SjisView list);

}  // namespace sorvane
