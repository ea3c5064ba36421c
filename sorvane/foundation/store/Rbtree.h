#pragma once

// Despite the names of a red-black tree, `TRbtree` is a sorted vector of keys and `TNode` one entry of it: there
// are no rotations to look for.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "sorvane/foundation/RecordKind.h"
#include "sorvane/foundation/store/BlockReader.h"

namespace sorvane {

class Monitor;
class RecordFile;

// How a tree orders one kind of file, and which of two records with the same key it keeps.
struct TreeKind {
  KeyFields key;                      // at most 24 bytes
  std::optional<RecordKind> records;  // whose Replaces decides; without one the first record stays
  LinkKind link = LinkKind::Central;  // that sent the records that came last
};

// Of records of `kind`, the last of which `link` sent.
TreeKind DataTree(RecordKind kind, LinkKind link);
TreeKind IndexTree(RecordKind kind);

// Sorts one file by key. A node holds a record's key and its position, never the record, so a gigabyte of the
// shortest records takes about 140 MB. The monitor gets to handle events, but cannot stop it.
class TRbtree {
 public:
  // `file` has nothing buffered.
  TRbtree(const TreeKind& kind, RecordFile& file, Monitor& monitor) : kind_(kind), file_(file), monitor_(monitor) {}

  // False, and nothing is kept, when the file's keys ascend already, none repeated, so that sorting would give the same
  // bytes.
  bool LoadFromFile();
  // Appends the records to `sorted` in key order.
  void SaveToFile(RecordFile& sorted);

 private:
  // The key's bytes as big-endian words, which compare as the bytes do.
  using Key = std::array<std::uint64_t, 3>;

  struct TNode {
    Key key;
    int position;
  };

  // A record on its way from the file into a chunk of the sorted file.
  struct Move {
    int position;
    int slot;
  };

  bool LoadPart(BlockReader& reader, int begin, int end, bool pumps);
  Key KeyOf(SjisView record) const;
  void KeepOnePerKey();
  void Gather(std::vector<Move>& moves, Sjis& chunk, bool mapped);
  void Copy(std::span<const Move> moves, Sjis& chunk, bool pumps);
  void Pump();

  const TreeKind kind_;
  RecordFile& file_;
  Monitor& monitor_;
  std::vector<TNode> nodes_;  // in key order once loaded
  unsigned steps_ = 0;
};

// Writes the file's records in key order, one to a key, as its next version (see DiskBatch). False, and nothing is
// written, when the file is in that order already.
[[nodiscard]] bool SortFileWithTree(const TreeKind& kind, RecordFile& file, Monitor& monitor);

}  // namespace sorvane
