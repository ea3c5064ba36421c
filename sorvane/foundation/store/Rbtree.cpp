#include "sorvane/foundation/store/Rbtree.h"

#include <algorithm>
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
// Reading over a gap of this size costs about as much as one more read.
constexpr int GapBytes = 8 << 10;

}  // namespace

TreeKind DataTree(RecordKind kind) { return {FormatOf(kind).key, &FormatOf(kind)}; }

TreeKind IndexTree(RecordKind kind) { return {{Field{1, KeyLength(FormatOf(kind).indexKey)}}, nullptr}; }

bool TRbtree::IsFileInOrder() {
  Key previous{};
  for (int position = 0; position < file_.Count(); ++position) {
    const Key key = KeyAt(position);
    if (position > 0 && key <= previous) return false;
    previous = key;
    Pump();
  }
  return true;
}

// The nodes are made first and put in key order, so that each insertion walks a path that is still in the cache and
// the tree lies in memory in the order in which SaveToFile visits it. The records of a repeated key still meet in the
// order of the file.
void TRbtree::LoadFromFile() {
  nodes_.reserve(static_cast<std::size_t>(file_.Count()) + 2);
  nodes_.assign(2, TNode{.child = {Sentinel, Sentinel}});
  for (int position = 0; position < file_.Count(); ++position)
    nodes_.push_back({KeyAt(position), {Sentinel, Sentinel}, position, true});
  std::sort(nodes_.begin() + 2, nodes_.end(),
            [](const TNode& a, const TNode& b) { return std::tie(a.key, a.position) < std::tie(b.key, b.position); });

  for (int candidate = 2; candidate < std::ssize(nodes_); ++candidate) {
    TNode& node = Insert(candidate);
    const int position = Node(candidate).position;
    if (node.position != position && kind_.duplicates &&
        Supersedes(*kind_.duplicates, file_.Peek(node.position), reader_.At(position))) {
      node.position = position;
    }
    Pump();
  }
}

void TRbtree::SaveToFile(RecordFile& sorted) {
  const int perChunk = std::min(ChunkBytes / file_.Length(), file_.Count());
  Sjis chunk(perChunk * file_.Length(), '\0');
  std::vector<Move> moves;
  const auto writeChunk = [&] {
    Gather(moves, chunk);
    sorted.WriteThrough(chunk.View().Left(static_cast<int>(moves.size()) * file_.Length()));
    moves.clear();
  };
  InOrder(Node(Head).child[1], [&](const TNode& node) {
    if (std::ssize(moves) == perChunk) writeChunk();
    moves.push_back({node.position, static_cast<int>(moves.size())});
  });
  writeChunk();
}

// Fetches the records in the order of the file, those that lie close together in one read.
void TRbtree::Gather(std::vector<Move>& moves, Sjis& chunk) {
  std::ranges::sort(moves, {}, &Move::position);
  const int widestStep = GapBytes / file_.Length() + 1;
  for (auto move = moves.begin(); move != moves.end(); ++move) {
    if (!reader_.Holds(move->position)) {
      const auto last = std::adjacent_find(move, moves.end(), [&](const Move& one, const Move& next) {
        return next.position - one.position > widestStep || next.position - move->position >= reader_.Capacity();
      });
      reader_.Load(move->position, (last == moves.end() ? moves.back() : *last).position + 1);
    }
    std::ranges::copy(reader_.At(move->position).Bytes(), chunk.data() + move->slot * file_.Length());
    Pump();
  }
}

TRbtree::Key TRbtree::KeyAt(int position) {
  const SjisView record = reader_.At(position);
  std::array<char, sizeof(Key)> bytes{};
  char* end = bytes.data();
  for (const Field field : kind_.key) end = std::ranges::copy(record[field].Bytes(), end).out;
  Key key;
  for (std::size_t word = 0; word < key.size(); ++word) key[word] = qFromBigEndian<quint64>(&bytes[word * 8]);
  return key;
}

TRbtree::TNode& TRbtree::Insert(int candidate) {
  const Key key = Node(candidate).key;
  Walk walk{Head, Head, Head, Head};
  for (;;) {
    walk = {ChildToward(key, walk.node), walk.node, walk.parent, walk.grandparent};
    if (walk.node == Sentinel) break;
    TNode& node = Node(walk.node);
    if (node.key == key) return node;
    if (Node(node.child[0]).red && Node(node.child[1]).red) Split(key, walk);
  }
  walk.node = ChildToward(key, walk.parent) = candidate;
  Split(key, walk);
  return Node(candidate);
}

void TRbtree::Split(const Key& key, Walk& walk) {
  Node(walk.node).red = true;
  for (const int child : Node(walk.node).child) Node(child).red = false;
  if (Node(walk.parent).red) {
    Node(walk.grandparent).red = true;
    if (IsRightOf(key, walk.grandparent) != IsRightOf(key, walk.parent)) walk.parent = Rotate(key, walk.grandparent);
    walk.node = Rotate(key, walk.greatGrandparent);
    Node(walk.node).red = false;
  }
  Node(Node(Head).child[1]).red = false;
}

// Lifts the grandchild of `top` on the way to `key` over its parent, and returns it.
int TRbtree::Rotate(const Key& key, int top) {
  int& link = ChildToward(key, top);
  const int child = link;
  const bool right = IsRightOf(key, child);
  const int grandchild = Node(child).child[right];
  Node(child).child[right] = Node(grandchild).child[!right];
  Node(grandchild).child[!right] = child;
  return link = grandchild;
}

void TRbtree::InOrder(int node, const std::function<void(const TNode&)>& visit) {
  for (; node != Sentinel; node = Node(node).child[1]) {
    InOrder(Node(node).child[0], visit);
    visit(Node(node));
  }
}

void TRbtree::Pump() {
  if (++steps_ % StepsPerPump == 0) std::ignore = monitor_.ShouldStop();
}

bool SortFileWithTree(const TreeKind& kind, RecordFile& file, Monitor& monitor) {
  TRbtree tree(kind, file, monitor);
  if (tree.IsFileInOrder()) return false;
  tree.LoadFromFile();

  const QString path = NextVersionOf(file.Path());
  RemoveFile(path);
  auto removeHalfWritten = qScopeGuard([&] { QFile::remove(path); });
  RecordFile sorted(path, file.Length(), file.Space());
  tree.SaveToFile(sorted);
  removeHalfWritten.dismiss();
  return true;
}

}  // namespace sorvane
