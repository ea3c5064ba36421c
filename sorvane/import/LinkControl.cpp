#include "sorvane/import/LinkControl.h"

#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"

namespace sorvane {
namespace {

// Older central controls have no parent-window property.
constexpr char JVParentWindowVersion[] = "0200";

}  // namespace

LinkControl::LinkControl(LinkKind kind, const Services& services, std::unique_ptr<platform::DataLink> control)
    : kind_(kind), services_(services), control_(std::move(control)) {}

platform::DataLink& LinkControl::Get() {
  if (ready_) return *control_;
  if (!control_) {
    const TConfig& config = services_.config;
    control_ = platform::CreateDataLink(
        Traits().identifier, config.ProgramFolder,
        {config.RakutenLoginName, config.RakutenLogoutName, config.RakutenVoteName, config.RakutenNyukinName});
  }
  if (!control_) throw platform::DataLinkError(Traits().product + std::string("がインストールされていません"));
  control_->Init(Traits().softwareId);
  if (kind_ == LinkKind::Central && control_->Version() >= JVParentWindowVersion)
    control_->SetParentWindow(parentWindow_);
  ready_ = true;
  return *control_;
}

void LinkControl::InitAgain() {
  try {
    Init();
  } catch (const std::exception&) {
    // The first failure has been reported, and the next open tries again.
  }
}

void LinkControl::CloseLink() {
  if (!ready_) return;
  int code = CodeOf(Result::Exception);
  try {
    code = control_->Close();
  } catch (const std::exception& error) {
    Log(error.what());
  }
  if (code != platform::LinkCode::Ok)
    services_.log.LogError(code, Named("%1-Link %1Close()"), "終了エラー", LinkErrorText(kind_, code));
}

QString LinkControl::Version() {
  try {
    return Get().Version();
  } catch (const std::exception&) {
    return {};
  }
}

void LinkControl::LogException(const char* step, const std::exception& error) {
  services_.log.LogError(Result::Exception, Named("Form%1Link - ") + Named(step), error.what());
}

void LinkControl::Log(const QString& text) const { services_.log.AddTagged(Traits().caption, text); }

}  // namespace sorvane
