#pragma once

#include <cstdint>
#include <memory>

#include "sorvane/foundation/Sjis.h"
#include "standin/link/LinkFolder.h"

struct sqlite3;
struct sqlite3_stmt;

namespace bench {

// The benchmark's peer: a SQLite database with a cache of 256 MB. Every failure throws std::runtime_error.
class Peer {
 public:
  // A prepared statement. It must not outlive the peer.
  class Statement {
   public:
    // A parameter: bytes, bound as a blob, or a number. It converts silently, so that a list of values reads as one.
    struct Value {
      Value(sorvane::SjisView bytes) : bytes(bytes) {}
      Value(const sorvane::Sjis& bytes) : bytes(bytes) {}
      Value(std::int64_t number) : number(number), isNumber(true) {}
      Value(int number) : number(number), isNumber(true) {}

      sorvane::SjisView bytes;
      std::int64_t number = 0;
      bool isNumber = false;
    };

    // Starts anew with these values for the parameters. Their bytes must stay until the last step.
    Statement& Bind(std::initializer_list<Value> values);
    // Whether there is another row.
    bool Step();
    // A column of that row, counted from 0. The bytes last until the next step.
    sorvane::SjisView Bytes(int column) const;
    std::int64_t Integer(int column) const;

   private:
    friend class Peer;

    explicit Statement(sqlite3_stmt* statement);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
  };

  explicit Peer(const QString& path);

  void Execute(const std::string& sql);
  Statement Prepare(const std::string& sql);

  // Loads a feed in one transaction into these tables, whose columns all are blobs:
  //
  //   ra, hr, o1 (key, record)   by race key
  //   se (key, horse, record)    by race key and horse number, with an index on (horse, key)
  //   um, sk (key, record)       by horse ID; sk as it is received
  //   hn (key, record)           by breeding number
  void Load(const standin::LinkFolder& feed);

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace bench
