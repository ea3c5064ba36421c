#pragma once

#include <QStringList>

// Fields joined by commas, as stored accounts and bet logs have them. A field that holds a blank, a comma or a quote
// stands in quotes, its own quotes doubled.
namespace sorvane {

QString JoinCommaList(QStringList fields);
// An empty text is one empty field.
QStringList SplitCommaList(const QString& text);

}  // namespace sorvane
