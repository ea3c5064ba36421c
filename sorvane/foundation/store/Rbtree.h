#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "sorvane/foundation/RecordKind.h"
#include "sorvane/foundation/store/BlockReader.h"

namespace sorvane {

class Monitor;
class RecordFile;

// How a tree orders one kind of file, and which of two records with the same key it keeps.
struct TreeKind {
  KeyFields key;                   // at most 24 bytes
  const RecordFormat* duplicates;  // whose DuplicateRule decides; without one the first record stays
};

TreeKind DataTree(RecordKind kind);
TreeKind IndexTree(RecordKind kind);

// A top-down red-black tree that sorts one file. A node holds a record's key and its position, never the record, so a
// gigabyte of the shortest records takes 170 MB. The monitor gets to handle events, but cannot stop it.
class TRbtree {
 public:
  // `file` has nothing buffered.
  TRbtree(const TreeKind& kind, RecordFile& file, Monitor& monitor)
      : kind_(kind), file_(file), reader_(file), monitor_(monitor) {}

  // Whether the file's keys ascend already, none repeated, so that sorting would give the same bytes.
  bool IsFileInOrder();
  void LoadFromFile();
  // Appends the records to `sorted` in key order.
  void SaveToFile(RecordFile& sorted);

 private:
  // The key's bytes as big-endian words, which compare as the bytes do.
  using Key = std::array<std::uint64_t, 3>;

  struct TNode {
    Key key;
    std::array<int, 2> child;  // left and right
    int position;
    bool red;
  };

  // Where a walk down the tree stands.
  struct Walk {
    int node, parent, grandparent, greatGrandparent;
  };

  // A record on its way from the file into a chunk of the sorted file.
  struct Move {
    int position;
    int slot;
  };

  // The head counts as below every key, so the root is its right child. Every leaf links to the sentinel.
  static constexpr int Head = 0;
  static constexpr int Sentinel = 1;

  TNode& Node(int node) { return nodes_[static_cast<std::size_t>(node)]; }
  Key KeyAt(int position);
  // The node with the key of node `candidate`, which is not in the tree yet; `candidate` itself, put in, when there is
  // none.
  TNode& Insert(int candidate);
  void Split(const Key& key, Walk& walk);
  int Rotate(const Key& key, int top);
  bool IsRightOf(const Key& key, int node) { return node == Head || Node(node).key <= key; }
  int& ChildToward(const Key& key, int node) { return Node(node).child[IsRightOf(key, node)]; }
  void InOrder(int node, const std::function<void(const TNode&)>& visit);
  void Gather(std::vector<Move>& moves, Sjis& chunk);
  void Pump();

  const TreeKind kind_;
  RecordFile& file_;
  BlockReader reader_;
  Monitor& monitor_;
  std::vector<TNode> nodes_;
  unsigned steps_ = 0;
};

// Writes the file's records in key order, one to a key, as its next version (see DiskBatch). False, and nothing is
// written, when the file is in that order already.
[[nodiscard]] bool SortFileWithTree(const TreeKind& kind, RecordFile& file, Monitor& monitor);

}  // namespace sorvane
