#pragma once
// A fixed text field of a record: N UTF-16 units in memory, N bytes of code
// page 932 on disk.
//
// A field read from a file keeps the bytes it was read from, and is written
// back with exactly those bytes. Not every byte string survives a trip through
// the text: bytes that are not CP932 and a double-byte character cut at the
// field's end decode as U+FFFD, and the NEC and IBM duplicate codes (ED 40 and
// FA 5C, 87 90 and 81 E0 ...) decode to one character each. Re-encoding them
// would quietly rewrite a name nobody changed. Records copy whole by value, so
// the bytes travel with a field, also when a score row moves. Only a new text
// is encoded afresh.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/Cp932.h"

namespace vek {

template <std::size_t N>
class TextField {
public:
    // Never assigned: N NULs, written as N zero bytes.
    TextField() : text_(N, u'\0') {}
    // A new text, cut or padded with blanks to N units.
    explicit TextField(std::u16string_view text) : text_(FixText(text, N)) {}

    // The field as the file holds it: the text for the game, the bytes for writing back.
    static TextField Read(std::span<const std::uint8_t, N> bytes) {
        TextField field;
        field.text_ = DecodeField(bytes, N);
        field.bytes_.emplace();
        std::copy(bytes.begin(), bytes.end(), field.bytes_->begin());
        return field;
    }

    // Sets a text, cut or padded to N units. When it is the text the field
    // already holds (a name confirmed unchanged), the bytes read stay; any
    // other text is encoded afresh when written.
    TextField& operator=(std::u16string_view text) {
        std::u16string fitted = FixText(text, N);
        if (fitted != text_) {
            text_ = std::move(fitted);
            bytes_.reset();
        }
        return *this;
    }

    // Sets a text that is always written in its own encoding, whatever bytes
    // were read: for a field matched byte for byte, such as a user's key.
    void SetFresh(std::u16string_view text) {
        text_ = FixText(text, N);
        bytes_.reset();
    }

    const std::u16string& Text() const { return text_; }
    // True when the field is written with the bytes it was read from.
    bool KeepsReadBytes() const { return bytes_.has_value(); }

    // Writes the field's N bytes.
    void WriteInto(std::span<std::uint8_t, N> out) const {
        if (bytes_) {
            std::copy(bytes_->begin(), bytes_->end(), out.begin());
        } else {
            EncodeFieldInto(text_, out);
        }
    }

    // The first M units as a field of M bytes: an entry carried into a
    // narrower field. Read bytes travel as far as they fit: cut before a
    // character that does not fit whole and padded with blanks, the way a
    // fresh encoding is cut, so for text that CP932 round-trips they are the
    // bytes a fresh encoding gives. The text is then what those bytes hold.
    template <std::size_t M>
    TextField<M> Narrowed() const {
        static_assert(M <= N, "a field is narrowed, never widened");
        if (!bytes_) return TextField<M>(text_);
        // Every character takes at least one byte, so M bytes never hold more than M units.
        std::size_t used = 0;
        for (const DecodedChar& c : DecodeChars(*bytes_)) {
            if (used + c.size > M) break;
            used += c.size;
        }
        std::array<std::uint8_t, M> bytes;
        bytes.fill(0x20);
        std::copy_n(bytes_->begin(), used, bytes.begin());
        return TextField<M>::Read(bytes);
    }

    // The text, as the game compares it.
    friend bool operator==(const TextField& field, std::u16string_view text) { return field.text_ == text; }
    // Same text and same bytes.
    bool operator==(const TextField&) const = default;

private:
    std::u16string text_;
    // The bytes read, as long as the text is still the one they hold.
    std::optional<std::array<std::uint8_t, N>> bytes_;
};

// The field of N bytes at `at` of a record's bytes.
template <std::size_t N>
TextField<N> GetTextField(std::span<const std::uint8_t> record, std::size_t at) {
    return TextField<N>::Read(record.subspan(at).template first<N>());
}

template <std::size_t N>
void PutTextField(std::span<std::uint8_t> record, std::size_t at, const TextField<N>& field) {
    field.WriteInto(record.subspan(at).template first<N>());
}

}  // namespace vek
