#pragma once

namespace sorvane {

// A run of bytes in a record or line. Positions count from 1, as the data links number them.
struct Field {
  int position;
  int length;

  constexpr int Offset() const { return position - 1; }
  // The position of the last byte, which is also the size that a record needs to hold the field.
  constexpr int End() const { return Offset() + length; }
  // The field `inner`, whose position counts from the start of this one.
  constexpr Field operator[](Field inner) const { return {Offset() + inner.position, inner.length}; }
  // From the start of this field to the end of `last`.
  constexpr Field Through(Field last) const { return {position, last.End() - Offset()}; }
};

// `count` items of `length` bytes each, back to back.
struct Repeated {
  int position;
  int length;
  int count;

  // The item at `index`, counted from 0.
  constexpr Field operator[](int index) const { return {position + index * length, length}; }
  constexpr Field All() const { return {position, length * count}; }
};

}  // namespace sorvane
