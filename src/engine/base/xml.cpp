/*
 * Parses text with pugixml and copies its elements, depth first, into a Data tree that no longer
 * needs the document. Attributes are not read, and text beside child elements is dropped.
 */
#include "engine/base/xml.h"

#include <algorithm>
#include <pugixml.hpp>

namespace engine {
namespace {

Data FromElement(pugi::xml_node element, std::initializer_list<std::string_view> lists, int depth) {
  constexpr int kDeepestNesting = 64;
  // The root is at depth 0, so 65 levels pass; the limit bounds the recursion.
  if (depth > kDeepestNesting) throw DataError("XML nested too deeply");
  const bool isList = std::ranges::count(lists, element.name()) > 0;
  Data data = isList ? Data::List() : Data::Map();
  bool hasChildren = false;
  for (const pugi::xml_node child : element) {
    if (child.type() != pugi::node_element) continue;
    data.Append(isList ? "" : child.name(), FromElement(child, lists, depth + 1));
    hasChildren = true;
  }
  // `<a/>` gives an empty text, but an empty list when named in `lists`.
  return isList || hasChildren ? data : Data(element.child_value());
}

}  // namespace

Data ParseXml(std::string_view text, std::initializer_list<std::string_view> lists) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  if (!result) throw DataError(std::string("Malformed XML: ") + result.description());
  return FromElement(document.document_element(), lists, 0);
}

}  // namespace engine
