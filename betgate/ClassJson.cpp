/*
 * Turns a JSON reply into a table of its outer members and a list of bet records. SetJson empties
 * both and runs the parser, whose events reach Reader; Reader tracks the nesting depth and the
 * current outer member to decide where a value belongs. In {"nb":["a","b"]}, the object leads to
 * depth 1 and the array to depth 2, where "a" and "b" join the records.
 */
#include "betgate/ClassJson.h"

#include <nlohmann/json.hpp>

namespace betgate {

// Reads by events, since a parsed tree would hide a repeated member. Returning false ends the parse as a failure.
class TJson::Reader final : public nlohmann::json::json_sax_t {
 public:
  explicit Reader(TJson& json) : json_(json) {}

  bool null() override { return Take({}); }
  bool boolean(bool value) override { return Take(value ? "true" : "false"); }
  bool number_integer(number_integer_t value) override { return Take(std::to_string(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Take(std::to_string(value)); }
  bool number_float(number_float_t, const string_t& asWritten) override { return Take(asWritten); }
  bool string(string_t& value) override { return Take(value); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return (depth_ == 0 || Take({})) && Descend(); }
  bool end_object() override { return Ascend(); }
  // The array of records goes in without Take, which would refuse it at depth 1. Any other array
  // is taken as an empty value, and as the outermost element it fails.
  bool start_array(std::size_t) override { return ((depth_ == 1 && InRecords()) || Take({})) && Descend(); }
  bool end_array() override { return Ascend(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

  bool key(string_t& name) override {
    // Names inside nested objects are passed over, so member_ keeps naming the outer member.
    if (depth_ > 1) return true;
    member_ = QString::fromStdString(name);
    if (json_.jsonDict_.contains(member_)) return false;
    json_.jsonDict_.insert(member_, {});
    return true;
  }

 private:
  bool InRecords() const { return member_ == "nb" || member_ == "gnb"; }

  bool Take(const std::string& text) {
    // This refuses a bare value as the whole text, and records given as anything but an array.
    if (depth_ == 0 || (depth_ == 1 && InRecords())) return false;
    if (depth_ == 1) json_.jsonDict_[member_] = QString::fromStdString(text);
    if (depth_ == 2 && InRecords()) json_.kaimePara_ << QString::fromStdString(text);
    return true;
  }

  bool Descend() {
    ++depth_;
    return true;
  }

  bool Ascend() {
    --depth_;
    return true;
  }

  TJson& json_;
  QString member_;  // the member of the outer object that is being read
  int depth_ = 0;
};

Result TJson::SetJson(const QString& AJsonText) {
  Clear();
  Reader reader(*this);
  if (nlohmann::json::sax_parse(AJsonText.toStdString(), &reader)) return Result::Ok;
  // The events before the failure have already stored values, which must not remain.
  Clear();
  return Result::Failed;
}

void TJson::Clear() {
  jsonDict_.clear();
  kaimePara_.clear();
}

}  // namespace betgate
