#include "sorvane/foundation/ClassMakeIndex.h"

#include "sorvane/foundation/RunMonitor.h"
#include "sorvane/foundation/store/DiskBatch.h"
#include "sorvane/foundation/store/IndexedFiles.h"
#include "sorvane/foundation/store/StoreContext.h"

namespace sorvane {
namespace {

// In the order of RecordKind.
constexpr std::array<const char*, IndexedKinds.size()> LogLines{
    "> 競走馬インデックスファイル",         "> レース詳細インデックスファイル",
    "> 馬毎レース情報インデックスファイル", "> 馬毎レース情報デイリーインデックスファイル",
    "> 払戻インデックスファイル",           "> 繁殖馬インデックスファイル",
    "> 産駒インデックスファイル",
};

}  // namespace

void TMakeIndex::MakeIndexFiles() {
  if (monitor_.ShouldStop()) return;
  monitor_.SetDetailText("しばらくお待ちください");
  monitor_.AddLogLine({});
  monitor_.AddLogLine("> インデックスファイル作成開始");
  // The indexes wait for the disk together, and their flags go off in one save of the settings. What was made before
  // a stop or a failure is kept.
  DiskBatch batch;
  std::vector<IndexedFiles*> made;
  const auto keep = [&] {
    if (made.empty()) return;
    batch.Commit();
    for (IndexedFiles* files : made) files->EndRebuild();
    store_.context_->SaveFlags();
  };
  try {
    for (const RecordKind kind : IndexedKinds) {
      if (monitor_.ShouldStop()) break;
      IndexedFiles& files = store_.Indexed(kind);
      const bool lacksItsOneFile = FormatOf(kind).group.length == 0 && !files.HasData({});
      if (!files.NeedsRebuild() || lacksItsOneFile) continue;
      monitor_.AddLogLine(LogLines[static_cast<std::size_t>(kind)]);
      if (files.Rebuild(monitor_, batch)) made.push_back(&files);
    }
  } catch (...) {
    keep();
    throw;
  }
  keep();
  monitor_.AddLogLine("> インデックスファイル作成終了");
}

}  // namespace sorvane
