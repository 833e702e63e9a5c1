// Small pugixml helpers shared by the XML readers: loading with one message, element walking, text.
#include "platform/formats/xml_text.h"

#include <cstring>

#include "platform/formats/format_fault.h"
#include "platform/formats/number_text.h"

namespace px {

// Wraps pugixml so that readers can walk elements and read values without checking for errors at
// each step. loadXmlRoot comes first and its document must outlive the nodes taken from it. After
// that, a missing element is a null node that ends a loop, a missing attribute is nullopt, and
// malformed content is raised through fail().
pugi::xml_node loadXmlRoot(pugi::xml_document& document, std::string_view text, const char* rootName) {
    const auto result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
    if (!result)
        fail(std::string("malformed XML (") + result.description() + " at byte " +
             std::to_string(result.offset) + ")");
    const auto root = document.document_element();
    if (std::strcmp(root.name(), rootName) != 0)
        fail(std::string("expected a <") + rootName + "> document, found <" + root.name() + ">");
    return root;
}

// Returns a null node, which tests false, when there is no element child; nextElement ends its
// walk the same way.
pugi::xml_node firstElement(const pugi::xml_node& parent) {
    auto node = parent.first_child();
    while (node && node.type() != pugi::node_element)
        node = node.next_sibling();
    return node;
}

pugi::xml_node nextElement(const pugi::xml_node& sibling) {
    auto node = sibling.next_sibling();
    while (node && node.type() != pugi::node_element)
        node = node.next_sibling();
    return node;
}

std::string elementText(const pugi::xml_node& element) {
    std::string text;
    // Text can be split into several nodes, for instance by a comment: "1,2", a comment and ",3"
    // join to "1,2,3". Text inside child elements is left out.
    for (auto child = element.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    return text;
}

namespace {

// T is named by the caller, as it cannot be deduced from the parse function. An attribute that is
// present but empty still goes to the parser, so a caller's value_or default covers absence and
// not bad text.
template <class T, class Parse>
std::optional<T> numberAttribute(const pugi::xml_node& element, const char* name, Parse parse) {
    const auto attribute = element.attribute(name);
    if (!attribute) return std::nullopt;
    auto value = parse(attribute.value());
    if (!value)
        fail(std::string("malformed number in <") + element.name() + " " + name + "=\"" + attribute.value() +
             "\">");
    return value;
}

} // namespace

std::optional<int> intAttribute(const pugi::xml_node& element, const char* name) {
    return numberAttribute<int>(element, name, parseInt);
}

std::optional<uint32_t> unsignedAttribute(const pugi::xml_node& element, const char* name) {
    return numberAttribute<uint32_t>(element, name, parseUnsigned32);
}

std::optional<float> floatAttribute(const pugi::xml_node& element, const char* name) {
    return numberAttribute<float>(element, name, parseFloat);
}

} // namespace px
