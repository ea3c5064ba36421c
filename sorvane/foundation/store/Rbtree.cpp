#include "sorvane/foundation/store/Rbtree.h"

#include <algorithm>
#include <future>
#include <span>
#include <tuple>

#include <QScopeGuard>
#include <QtEndian>

#include "sorvane/foundation/Monitor.h"
#include "sorvane/foundation/store/DiskBatch.h"
#include "sorvane/foundation/store/RecordFile.h"

namespace sorvane {
namespace {

constexpr unsigned StepsPerPump = 256;

// The sorted file is put together in chunks of this size.
constexpr int ChunkBytes = 8 << 20;

// Threads that copy records into a chunk beside the one that sorts, each given at least so many records.
constexpr std::size_t GatherHelpers = 6;
constexpr std::size_t MovesPerPart = 1024;

// The parts of a file whose keys are loaded side by side, each of at least so many records. Small files, like those of
// a day, are read by one thread.
constexpr int LoadParts = 6;
constexpr int RecordsPerLoadPart = 1 << 15;

}  // namespace

TreeKind DataTree(RecordKind kind, LinkKind link) { return {FormatOf(kind).key, kind, link}; }

TreeKind IndexTree(RecordKind kind) { return {{Field{1, KeyLength(FormatOf(kind).indexKey)}}, std::nullopt}; }

// The nodes are read in the order of the file and sorted by key, then by position, so that the records of a repeated
// key meet in the order of the file. One pass over the file serves both to tell whether it is in order and to load it;
// in a large file helpers read parts of it beside this thread.
bool TRbtree::LoadFromFile() {
  const int count = file_.Count();
  nodes_.resize(static_cast<std::size_t>(count));
  const int parts = std::clamp(count / RecordsPerLoadPart, 1, LoadParts);
  const auto first = [&](int part) { return static_cast<int>(std::int64_t{count} * part / parts); };
  std::vector<std::future<bool>> helpers;
  for (int part = 1; part < parts; ++part) {
    helpers.push_back(std::async(std::launch::async, [this, begin = first(part), end = first(part + 1)] {
      BlockReader reader(file_);
      return LoadPart(reader, begin, end, false);
    }));
  }
  BlockReader reader(file_);
  bool inOrder = LoadPart(reader, 0, first(1), true);
  for (int part = 1; part < parts; ++part) {
    const bool partInOrder = helpers[static_cast<std::size_t>(part - 1)].get();
    inOrder = inOrder && partInOrder &&
              nodes_[static_cast<std::size_t>(first(part) - 1)].key < nodes_[static_cast<std::size_t>(first(part))].key;
  }
  if (inOrder) {
    nodes_ = {};
    return false;
  }
  std::sort(nodes_.begin(), nodes_.end(),
            [](const TNode& a, const TNode& b) { return std::tie(a.key, a.position) < std::tie(b.key, b.position); });
  KeepOnePerKey();
  return true;
}

// Of the records of one key the first stays, unless a later one replaces the one that stays so far: the records meet in
// the order of the file, which is the order in which they came, as a merge would have met them.
void TRbtree::KeepOnePerKey() {
  if (nodes_.empty()) return;
  std::size_t kept = 0;
  for (std::size_t node = 1; node < nodes_.size(); ++node) {
    if (nodes_[node].key != nodes_[kept].key) {
      nodes_[++kept] = nodes_[node];
    } else if (kind_.records) {
      // Both come from the mapping, as the positions jump about: the block reader would read a block for each. A
      // view of the mapping lasts only until the next, so the one that stays so far is copied.
      const Sjis stored(file_.Peek(nodes_[kept].position));
      if (Replaces(kind_.link, *kind_.records, stored, file_.Peek(nodes_[node].position)))
        nodes_[kept].position = nodes_[node].position;
    }
    Pump();
  }
  nodes_.resize(kept + 1);
}

// One chunk is gathered while a thread of its own hands the one before to the system, which copies it into the file.
void TRbtree::SaveToFile(RecordFile& sorted) {
  const int perChunk = std::min(ChunkBytes / file_.Length(), static_cast<int>(nodes_.size()));
  const bool mapped = file_.MapAll();
  std::array<Sjis, 2> chunks;
  std::vector<Move> moves;
  std::future<void> writing;  // of the chunk before
  auto node = nodes_.begin();
  for (int round = 0; node != nodes_.end(); ++round) {
    Sjis& chunk = chunks[round % 2];
    if (chunk.empty()) chunk = Sjis(perChunk * file_.Length(), '\0');
    for (; node != nodes_.end() && std::ssize(moves) < perChunk; ++node)
      moves.push_back({node->position, static_cast<int>(moves.size())});
    Gather(moves, chunk, mapped);
    const SjisView gathered = chunk.View().Left(static_cast<int>(moves.size()) * file_.Length());
    moves.clear();
    if (writing.valid()) writing.get();
    writing = std::async(std::launch::async, [&sorted, gathered] { sorted.WriteThrough(gathered); });
  }
  if (writing.valid()) writing.get();
}

// Fetches the records in the order of the file. They lie scattered, often one to a page, so they are copied from the
// file's mapping: a page costs one fault, where a read of its own costs a call for every record. While all the file
// stays mapped, helpers copy parts of the chunk beside this thread; the monitor gets its turn once they are done, when
// nothing that it might do can take a mapping away from them.
void TRbtree::Gather(std::vector<Move>& moves, Sjis& chunk, bool mapped) {
  std::ranges::sort(moves, {}, &Move::position);
  const std::span<const Move> all(moves);
  const std::size_t helpers = mapped ? std::min(GatherHelpers, all.size() / MovesPerPart) : 0;
  if (helpers == 0) return Copy(all, chunk, true);
  const std::size_t part = all.size() / (helpers + 1);
  std::vector<std::future<void>> copies;
  for (std::size_t helper = 1; helper <= helpers; ++helper) {
    const std::span<const Move> its = all.subspan(helper * part, helper < helpers ? part : std::dynamic_extent);
    copies.push_back(std::async(std::launch::async, [this, its, &chunk] { Copy(its, chunk, false); }));
  }
  Copy(all.first(part), chunk, false);
  for (std::future<void>& copy : copies) copy.get();
  std::ignore = monitor_.ShouldStop();
}

void TRbtree::Copy(std::span<const Move> moves, Sjis& chunk, bool pumps) {
  // The processor fetches the records a few moves ahead, while it copies these.
  constexpr std::ptrdiff_t Ahead = 8;
  constexpr int CacheLineBytes = 64;
  for (auto move = moves.begin(); move != moves.end(); ++move) {
    if (moves.end() - move > Ahead) {
      const SjisView next = file_.Peek((move + Ahead)->position);
      for (int offset = 0; offset < next.size(); offset += CacheLineBytes) __builtin_prefetch(next.data() + offset);
    }
    std::ranges::copy(file_.Peek(move->position).Bytes(), chunk.data() + move->slot * file_.Length());
    if (pumps) Pump();
  }
}

// Tells whether the keys of the records from `begin` up to `end` ascend.
bool TRbtree::LoadPart(BlockReader& reader, int begin, int end, bool pumps) {
  bool inOrder = true;
  for (int position = begin; position < end; ++position) {
    TNode& node = nodes_[static_cast<std::size_t>(position)];
    node = {KeyOf(reader.At(position)), position};
    inOrder = inOrder && (position == begin || nodes_[static_cast<std::size_t>(position - 1)].key < node.key);
    if (pumps) Pump();
  }
  return inOrder;
}

TRbtree::Key TRbtree::KeyOf(SjisView record) const {
  std::array<char, sizeof(Key)> bytes{};
  char* end = bytes.data();
  for (const Field field : kind_.key) end = std::ranges::copy(record[field].Bytes(), end).out;
  Key key;
  for (std::size_t word = 0; word < key.size(); ++word) key[word] = qFromBigEndian<quint64>(&bytes[word * 8]);
  return key;
}

void TRbtree::Pump() {
  if (++steps_ % StepsPerPump == 0) std::ignore = monitor_.ShouldStop();
}

bool SortFileWithTree(const TreeKind& kind, RecordFile& file, Monitor& monitor) {
  TRbtree tree(kind, file, monitor);
  if (!tree.LoadFromFile()) return false;

  const QString path = NextVersionOf(file.Path());
  RemoveFile(path);
  auto removeHalfWritten = qScopeGuard([&] { QFile::remove(path); });
  RecordFile sorted(path, file.Length(), file.Space());
  tree.SaveToFile(sorted);
  removeHalfWritten.dismiss();
  return true;
}

}  // namespace sorvane
