/*
 * Builds a reason's text from its table entry and its values, and finds an entry by its code.
 */
#include "reasons.h"

#include <string_view>

namespace tavorin {

SReason MakeReason(EReason reason, std::vector<SReason> values) {
    const std::string_view english = kReasons[static_cast<std::size_t>(reason)].english;
    SReason made;
    made.strCode = kReasons[static_cast<std::size_t>(reason)].code;
    for (std::size_t i = 0; i < english.size(); ++i) {
        // A '%' that ends the English is followed by '\0' here, so it stays as text.
        const char next = i + 1 < english.size() ? english[i + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        if (english[i] == '%' && next >= '1' && next <= '9' && index < values.size()) {
            // The pasted text is not scanned again: a "%2" within a value stays as it is.
            made.strText += values[index].strText;
            ++i;
        } else {
            made.strText += english[i];
        }
    }
    // Moved only here, since the loop reads the values.
    made.vecValues = std::move(values);
    return made;
}

const SReasonEntry* FindReason(std::string_view code) {
    for (const SReasonEntry& entry : kReasons) {
        if (code == entry.code) return &entry;
    }
    return nullptr;
}

}  // namespace tavorin
