/*
 * Drives one of two COM controls that share a set of operations. A method packs its arguments into
 * variants, sends them through Call or CallRakuten, and unpacks the answer and the changed
 * arguments into plain values; properties are reached by number instead. A failed COM call throws,
 * whereas a code that the control returns is handed on unchanged for the caller to judge.
 */
#include "platform/DataLink.h"

#include <QDir>

#include "platform/windows/Automation.h"

namespace platform {
namespace {

// The members of both controls. An operation's name has "JV" or "NV" in front. Only Init, Close, Open and RTOpen are
// certain; no other name has been checked against a real control.
namespace Member {
constexpr char Init[] = "Init";
constexpr char Close[] = "Close";
constexpr char SetUIProperties[] = "SetUIProperties";
constexpr char Open[] = "Open";
constexpr char Status[] = "Status";
constexpr char RTOpen[] = "RTOpen";
constexpr char Cancel[] = "Cancel";
constexpr char Skip[] = "Skip";
constexpr char Gets[] = "Gets";
constexpr char FukuFile[] = "FukuFile";
constexpr char CourseFile[] = "CourseFile";
constexpr char CourseFile2[] = "CourseFile2";

// Properties are addressed by these numbers directly, without a lookup by name.
constexpr DISPID SavePath = 2;
constexpr DISPID Version = 16;
constexpr DISPID TotalReadFilesize = 17;
constexpr DISPID CurrentReadFilesize = 18;
constexpr DISPID ParentWindow = 21;
}  // namespace Member

class Control final : public DataLink {
 public:
  Control(std::unique_ptr<AutomationObject> object, bool regional, RakutenNames rakuten)
      : object_(std::move(object)), regional_(regional), rakuten_(std::move(rakuten)) {}

  void Init(const QString& softwareId) override { Call(Member::Init, {softwareId}); }
  int Close() override { return Call(Member::Close).ToInt(); }
  void SetUIProperties() override { Call(Member::SetUIProperties); }

  Opened Open(const QString& dataSpec, const QString& fromTime, Option option) override {
    // The starting values also set the types: ValueReference passes them on, so the control gets
    // references to two 32-bit integers and a string. An empty variant would give it no type to
    // write to.
    Variant readCount = 0;
    Variant downloadCount = 0;
    Variant timestamp = QString();
    const Variant code = Call(Member::Open, {dataSpec, fromTime, static_cast<int>(option), readCount.ValueReference(),
                                             downloadCount.ValueReference(), timestamp.ValueReference()});
    return {code.ToInt(), readCount.ToInt(), downloadCount.ToInt(), timestamp.ToString()};
  }

  int Status() override { return Call(Member::Status).ToInt(); }
  int RTOpen(const QString& dataSpec, const QString& key) override {
    return Call(Member::RTOpen, {dataSpec, key}).ToInt();
  }
  void Cancel() override { Call(Member::Cancel); }
  void Skip() override { Call(Member::Skip); }

  Delivery Gets() override {
    // The assignment frees the previous record, so a view of its bytes must not be used after this
    // point.
    buffer_ = Variant::ByteArray(1);
    Variant fileName = QString();
    // The buffer goes by Reference because the control may swap the whole array, while the file
    // name only changes within its type.
    const int code = Call(Member::Gets, {buffer_.Reference(), ReadSize, fileName.ValueReference()}).ToInt();
    // A positive code is the length of the record, and zero or less means no data. With 640 and an
    // array of 1000 bytes the first 640 are delivered; with -1 the view is empty and the code
    // tells why. A buffer that is no longer a byte array counts as empty, so a positive code then
    // throws.
    const size_t length = std::max(code, 0);
    if (length > buffer_.Bytes().size()) throw DataLinkError("読み込んだデータが通知された長さに足りません");
    return {code, buffer_.Bytes().substr(0, length), fileName.ToString()};
  }

  int FukuFile(const QString& pattern, const QString& targetPath) override {
    // The control is given backslashes, so "C:/a/b" goes out as "C:\a\b"; paths that it returns
    // are turned back to slashes.
    return Call(Member::FukuFile, {pattern, QDir::toNativeSeparators(targetPath)}).ToInt();
  }

  Course CourseFile(const QString& key) override {
    Variant path = QString();
    Variant explanation = QString();
    const Variant code = Call(Member::CourseFile, {key, path.ValueReference(), explanation.ValueReference()});
    return {code.ToInt(), QDir::fromNativeSeparators(path.ToString()), explanation.ToString()};
  }

  int CourseFile2(const QString& key, const QString& targetPath) override {
    return Call(Member::CourseFile2, {key, QDir::toNativeSeparators(targetPath)}).ToInt();
  }

  int Login(const QString& userId, const QString& password) override {
    // The second argument is the key in the settings file, used only to tell the user which entry
    // is empty.
    return CallRakuten(rakuten_.login, "RakutenLoginName", {userId, password}).ToInt();
  }
  int Logout() override { return CallRakuten(rakuten_.logout, "RakutenLogoutName").ToInt(); }
  int Deposit() override { return CallRakuten(rakuten_.deposit, "RakutenNyukinName").ToInt(); }

  VoteReceipt Vote(const QString& pin, const QString& betLines, int flag) override {
    // An argument that the control leaves alone shows up in the receipt as 0 or as an empty text.
    Variant amount = 0;
    Variant allowed = 0;
    Variant limit = 0;
    Variant text = QString();
    const Variant code = CallRakuten(rakuten_.vote, "RakutenVoteName",
                                     {pin, betLines, flag, amount.ValueReference(), allowed.ValueReference(),
                                      limit.ValueReference(), text.ValueReference()});
    return {code.ToInt(), amount.ToInt(), allowed.ToInt(), limit.ToInt(), text.ToString()};
  }

  QString SavePath() override { return QDir::fromNativeSeparators(object_->Get(Member::SavePath).ToString()); }
  QString Version() override { return object_->Get(Member::Version).ToString(); }
  int TotalReadFilesize() override { return object_->Get(Member::TotalReadFilesize).ToInt(); }
  int CurrentReadFilesize() override { return object_->Get(Member::CurrentReadFilesize).ToInt(); }
  // A window handle has 32 significant bits on 64-bit Windows too.
  void SetParentWindow(std::uintptr_t handle) override { object_->Put(Member::ParentWindow, static_cast<int>(handle)); }

 private:
  Variant Call(const char* operation, std::initializer_list<Variant> arguments = {}) {
    // "Gets" becomes "NVGets" for the regional control and "JVGets" for the other.
    return object_->Call(QString(regional_ ? "NV" : "JV") + operation, arguments);
  }

  Variant CallRakuten(const QString& name, const std::string& setting, std::initializer_list<Variant> arguments = {}) {
    // Both checks come before anything reaches the control. These operations belong to the
    // regional control alone, and their full names come from the settings, so no prefix is added
    // and a name may be empty.
    if (!regional_) throw DataLinkError("JV-Linkに楽天競馬の機能はありません");
    if (name.isEmpty()) throw DataLinkError("sorvane.iniの[NAR]に" + setting + "が設定されていません");
    return object_->Call(name, arguments);
  }

  // Declared before buffer_ and so destroyed after it: the last array is freed while the object
  // still keeps COM open.
  std::unique_ptr<AutomationObject> object_;
  bool regional_;
  RakutenNames rakuten_;
  Variant buffer_;  // the last record: the control replaces or enlarges the array that it is handed
};

}  // namespace

std::unique_ptr<DataLink> CreateDataLink(const QString& identifier, const QString&, const RakutenNames& rakutenNames) {
  std::unique_ptr<AutomationObject> object = AutomationObject::Create(identifier);
  // Null means that the control is not registered; other failures to create it have already
  // thrown.
  if (!object) return nullptr;
  // Any identifier other than NVLinkIdentifier gets the "JV" names and no Rakuten operations.
  return std::make_unique<Control>(std::move(object), identifier == NVLinkIdentifier, rakutenNames);
}

}  // namespace platform
