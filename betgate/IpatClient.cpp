#include "betgate/IpatClient.h"

#include <QDir>

#include "platform/CodePage.h"
#include "platform/IniFile.h"

namespace betgate {
namespace {

using namespace std::chrono_literals;

std::vector<platform::FormField> Encode(const PostParaList& form) {
  std::vector<platform::FormField> fields;
  for (const PostPara& para : form) {
    fields.push_back({para.name.toStdString(), platform::WideToCodePage(platform::EucJp, para.value)});
  }
  return fields;
}

Reply Decode(const platform::HttpReply& reply) {
  if (reply.status == 0) throw PostError(reply.failure);
  return {reply.status, platform::CodePageToWide(platform::EucJp, reply.body)};
}

}  // namespace

IpatClient::IpatClient(const QString& programFolder)
    : settings_(ReadSettings(programFolder)),
      session_({.userAgent = "betgate", .caFile = settings_.caFile, .connectTimeout = 15s, .replyTimeout = 60s}) {}

Reply IpatClient::Post(const QString& page, const PostParaList& form) {
  return Decode(session_.Post(PostURL(page), Encode(form)));
}

Reply IpatClient::PostOnce(const QString& page, const PostParaList& form) {
  return Decode(session_.PostOnce(PostURL(page), Encode(form)));
}

IpatClient::Settings IpatClient::ReadSettings(const QString& programFolder) {
  const QDir folder(programFolder);
  const platform::IniFile ini(folder.filePath("betgate.ini"));
  Settings settings{ini.ReadString("IPAT", "BaseURL"), ini.ReadString("IPAT", "CAFile")};
  while (settings.baseUrl.endsWith(u'/')) settings.baseUrl.chop(1);
  if (!settings.caFile.isEmpty()) settings.caFile = folder.filePath(settings.caFile);
  return settings;
}

QString IpatClient::PostURL(const QString& page) const {
  // The account codes travel in the forms, so any other scheme counts as no address.
  if (!settings_.baseUrl.startsWith("https://", Qt::CaseInsensitive)) {
    throw PostError("betgate.ini の [IPAT] BaseURL に、IPATのアドレス（https://…）を設定して下さい。");
  }
  return settings_.baseUrl + page;
}

}  // namespace betgate
