#pragma once

#include <stdexcept>

#include <QList>
#include <QString>

#include "platform/Http.h"

namespace betgate {

// A post got no reply. The message is UTF-8.
class PostError : public std::runtime_error {
 public:
  explicit PostError(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

struct PostPara {
  QString name;
  QString value;
};
using PostParaList = QList<PostPara>;

struct Reply {
  int status = 0;
  QString text;

  bool IsOk() const { return status == 200; }
  QString StatusText() const { return QString::number(status); }
};

// The line to the service that betgate.ini names: forms out and texts in, both EUC-JP on the wire. It keeps the
// service's cookies as long as it lives. Both posts throw PostError.
class IpatClient {
 public:
  explicit IpatClient(const QString& programFolder);

  Reply Post(const QString& page, const PostParaList& form);

  // For a form that spends money: whatever happens to the connection, the service sees it once at most.
  Reply PostOnce(const QString& page, const PostParaList& form);

 private:
  struct Settings {
    QString baseUrl;
    QString caFile;
  };

  static Settings ReadSettings(const QString& programFolder);
  QString PostURL(const QString& page) const;

  Settings settings_;
  platform::HttpSession session_;
};

}  // namespace betgate
