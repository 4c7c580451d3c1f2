#pragma once

#include <QByteArrayView>
#include <QtGlobal>
#include <cstdint>

// Reads a run of bytes front to back and never past its end. Every read checks what is left
// first, so a length taken from the bytes themselves can never reach beyond them.
class TByteCursor {
 public:
  explicit TByteCursor(QByteArrayView bytes) : Bytes_(bytes) {}

  qsizetype Remaining() const { return Bytes_.size() - Position_; }

  // False, and nothing taken, at the end.
  bool ReadByte(quint8& byte) {
    if (Remaining() < 1) return false;
    byte = static_cast<quint8>(Bytes_[Position_++]);
    return true;
  }

  // The next count bytes; false, and nothing taken, when fewer are left.
  bool Read(std::uint64_t count, QByteArrayView& bytes) {
    if (count > static_cast<std::uint64_t>(Remaining())) return false;
    bytes = Bytes_.sliced(Position_, static_cast<qsizetype>(count));
    Position_ += static_cast<qsizetype>(count);
    return true;
  }

  // Everything that is left.
  QByteArrayView ReadRest() {
    const QByteArrayView rest = Bytes_.sliced(Position_);
    Position_ = Bytes_.size();
    return rest;
  }

 private:
  QByteArrayView Bytes_;
  qsizetype Position_ = 0;
};
