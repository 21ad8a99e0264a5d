/// XML for plain records.
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/base/data.h"

namespace engine {

/// The root element as a map of its child elements, and so on down to their texts. The elements named in `lists` become
/// lists instead. Throws DataError on a malformed document.
Data ParseXml(std::string_view text, std::initializer_list<std::string_view> lists);

}  // namespace engine
