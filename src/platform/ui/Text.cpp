/*
 * Counts a string's code points, leaving out tags only when rich text is on.
 */
#include "platform/ui/Text.h"

#include "platform/ui/RichText.h"

namespace qipan::platform {

int Text::VisibleLength() const {
    return CodePointCount(richText_ ? StripTags(text_) : text_);
}

}  // namespace qipan::platform
