// What reaches Sorvane from outside, each as one function of arbitrary bytes. A libFuzzer program runs each target in
// the preset `fuzz`; the tests of every preset run it over the inputs kept in tests/fuzz/inputs. Whatever the bytes,
// a target returns: a crash, a sanitizer's report or an exception that escapes it is a finding.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace sorvane::fuzz {

using Bytes = std::span<const std::uint8_t>;

struct Target {
  std::string_view name;
  void (*run)(Bytes input);
};

// Every target, by name.
std::span<const Target> Targets();
// Null when no target has that name.
const Target* FindTarget(std::string_view name);

// Data-link records, one after another with their CR LF, merged by either link, in set-up mode or not, and then every
// stored race loaded and analysed as the race card does. The first byte picks the link and the mode.
void LinkRecords(Bytes input);
// The flash files of one stored race: weather, weights, scratches and jockey changes, split at each byte 0x00.
void FlashFiles(Bytes input);
// The reference times, or one of the four factor tables as the first byte picks it, loaded and used on a race.
void ReferenceFiles(Bytes input);
// A settings file, read, saved and read again.
void IniFiles(Bytes input);
// A bet log, raw or sorted into its day file as the first byte picks it, moved and judged by the bet history.
void BetLogs(Bytes input);
// A back-test's condition file, read, saved and read again.
void ConditionFiles(Bytes input);
// A reply of IPAT, read as the library reads the replies to a log-in, an entry and an execution.
void IpatReplies(Bytes input);

}  // namespace sorvane::fuzz
