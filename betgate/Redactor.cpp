#include "betgate/Redactor.h"

#include <QRegularExpression>

namespace betgate {
namespace {

QStringList SessionValuesIn(const QString& text) {
  const QRegularExpression member(R"re("u"\s*:\s*(?|"((?:\\.|[^"\\])*+)|([^,}\s]+)))re");
  QStringList values;
  for (const QRegularExpressionMatch& match : member.globalMatch(text)) values << match.captured(1);
  return values;
}

}  // namespace

void Redactor::AddSecret(const QString& secret) {
  const QString inJson = QString(secret).replace("/", "\\/");
  const QString inForm = QString::fromLatin1(secret.toUtf8().toPercentEncoding());
  spellings_ << secret << inJson << inForm;
  spellings_.removeDuplicates();
}

QString Redactor::Redact(const QString& text) const {
  // Every secret is looked for in the untouched text, so that two that overlap both vanish whole.
  QString redacted = text;
  for (const QString& secret : spellings_ + SessionValuesIn(text)) {
    if (secret.isEmpty()) continue;
    for (qsizetype at = -1; (at = text.indexOf(secret, at + 1, Qt::CaseInsensitive)) >= 0;) {
      std::fill_n(redacted.begin() + at, secret.size(), u'*');
    }
  }
  return redacted;
}

}  // namespace betgate
