/*
 * Wraps a pugixml tree, kept in UTF-8, behind an interface that speaks CP1252. Load decodes the
 * file, parses it, checks its depth and then replaces the texts CP1252 cannot hold; Save prints
 * the tree as UTF-8, converts it to the declared encoding and writes it through a second file. A
 * new element waits under a holder node inside the same document until AppendChild moves it, so
 * code that goes through the document's own children has to skip that holder. Walking and removal
 * are loops rather than recursion, so deep trees do not use up the stack.
 */
#include "platform/xml/xml_document.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <pugixml.hpp>
#include <stdexcept>

#include "platform/text/cp1252.h"
#include "platform/xml/xml_code_page.h"
#include "platform/xml/xml_encoding.h"
#include "platform/xml/xml_open_elements.h"

namespace {

// Created elements wait under this child of the document until appended;
// no XML name can spell it, so no XPath finds it.
constexpr const char* HolderName = "#created";

// parse_default leaves out the declaration, comments, processing instructions and doctype; the
// added flags keep them in the tree, where Save finds them.
constexpr unsigned ParseFlags = pugi::parse_default | pugi::parse_declaration | pugi::parse_comments |
                                pugi::parse_pi | pugi::parse_doctype;

// TXmlNode holds a bare pointer, which keeps pugixml out of the header; this turns it back into a
// handle.
pugi::xml_node NodeOf(void* node) { return pugi::xml_node(static_cast<pugi::xml_node_struct*>(node)); }

std::string Utf8(std::string_view cp1252) { return Cp1252ToUtf8(cp1252); }

bool IsHolder(const pugi::xml_node& node) {
  return node.type() == pugi::node_element && std::string_view(node.name()) == HolderName;
}

// Visits top and every node below it in document order, with each node's
// depth below top. Iterative: Load walks a file before it refuses it for
// its depth, and a tree built in code has no bound.
template <typename Visit>
void WalkBelow(const pugi::xml_node& top, Visit visit) {
  pugi::xml_node node = top;
  int depth = 0;
  for (;;) {
    visit(node, depth);
    if (node.first_child()) {
      node = node.first_child();
      ++depth;
      continue;
    }
    while (node != top && !node.next_sibling()) node = node.parent(), --depth;
    // The climb stops at top, so top's own siblings are not visited.
    if (node == top) return;
    node = node.next_sibling();
  }
}

bool IsText(const pugi::xml_node& node) {
  return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

void AppendText(const pugi::xml_node& node, std::string& out) {
  WalkBelow(node, [&](const pugi::xml_node& below, int) {
    if (IsText(below)) out += below.value();
  });
}

// The text nodes below node and their texts without the blanks around.
void CollectTexts(const pugi::xml_node& node, std::vector<pugi::xml_node>& nodes, std::vector<std::string>& cores) {
  WalkBelow(node, [&](const pugi::xml_node& below, int) {
    if (!IsText(below)) return;
    const std::string_view value = below.value();
    const std::size_t begin = value.find_first_not_of(" \t\r\n");
    const std::size_t end = value.find_last_not_of(" \t\r\n");
    // A blank text still adds an empty core, so that nodes and cores share their indexes.
    nodes.push_back(below);
    cores.emplace_back(begin == std::string_view::npos ? "" : value.substr(begin, end - begin + 1));
  });
}

// The deepest element's level (the root element's is 1).
int ElementDepth(const pugi::xml_document& doc) {
  int deepest = 0;
  WalkBelow(doc, [&](const pugi::xml_node& node, int depth) {
    if (node.type() == pugi::node_element) deepest = std::max(deepest, depth);
  });
  return deepest;
}

// pugixml frees a removed node's subtree recursively, so the subtree goes
// leaf by leaf first. Nothing happens when child is not parent's.
void RemoveTree(pugi::xml_node parent, pugi::xml_node child) {
  if (!child || child.parent() != parent) return;
  // Goes down to a leaf, removes it and resumes from its parent until child has no children left.
  pugi::xml_node node = child;
  while (node != child || node.first_child()) {
    if (node.first_child()) {
      node = node.first_child();
      continue;
    }
    // Taken first: node is gone once it has been removed.
    pugi::xml_node up = node.parent();
    up.remove_child(node);
    node = up;
  }
  parent.remove_child(child);
}

const char* StatusText(pugi::xml_parse_status status) {
  switch (status) {
    case pugi::status_unrecognized_tag: return "etiqueta no reconocida";
    case pugi::status_bad_pi: return "instrucción de proceso errónea";
    case pugi::status_bad_comment: return "comentario erróneo";
    case pugi::status_bad_cdata: return "sección CDATA errónea";
    case pugi::status_bad_doctype: return "declaración de tipo de documento errónea";
    case pugi::status_bad_pcdata: return "texto erróneo";
    case pugi::status_bad_start_element: return "etiqueta de apertura errónea";
    case pugi::status_bad_attribute: return "atributo erróneo";
    case pugi::status_bad_end_element: return "etiqueta de cierre errónea";
    case pugi::status_end_element_mismatch: return "la etiqueta de cierre no corresponde a la abierta";
    case pugi::status_no_document_element: return "no tiene elemento raíz";
    default: return "no se puede leer";
  }
}

// The innermost element a cut text leaves open: an error at its last
// character is its end. "" for any other error.
std::string LeftOpen(std::string_view text, const pugi::xml_parse_result& result, std::size_t offset) {
  // In a text of 10 bytes, offsets 9 and 10 count as the end and 8 does not.
  if (result.status == pugi::status_no_document_element || offset + 1 < text.size()) return {};
  const std::vector<std::string> open = XmlOpenElementsAtEnd(text);
  return open.empty() ? "" : open.back();
}

// "El archivo X no es un XML bien formado (línea 3, columna 7): ...", at
// the end of a cut text.
std::string ErrorText(const std::string& path, std::string_view text, const pugi::xml_parse_result& result) {
  std::size_t offset = std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(result.offset, 0)), text.size());
  std::string reason = SourceText(StatusText(result.status));
  if (const std::string open = LeftOpen(text, result, offset); !open.empty()) {
    offset = text.size();
    reason = SourceText("termina antes de cerrar el elemento ") + Utf8ToCp1252(open);
  }
  int line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < offset; ++i)
    if (text[i] == '\n') ++line, lineStart = i + 1;
  return SourceText("El archivo ") + Utf8ToCp1252(path) + SourceText(" no es un XML bien formado (línea ") +
         std::to_string(line) + SourceText(", columna ") + std::to_string(offset - lineStart + 1) + "): " + reason +
         ".";
}

// "El archivo X no se puede leer en la codificación UTF-8 que declara
// (línea 3).", without the line when no converter knows the encoding.
std::string UnreadableText(const std::string& path, const TXmlText& text) {
  return SourceText("El archivo ") + Utf8ToCp1252(path) + SourceText(" no se puede leer en la codificación ") +
         Utf8ToCp1252(text.Encoding) + (text.Declared ? SourceText(" que declara") : "") +
         (text.BadLine ? SourceText(" (línea ") + std::to_string(text.BadLine) + ")" : "") + ".";
}

// Collects the printed pieces in memory, so the text can be converted as a whole before a file is
// touched.
struct TStringWriter : pugi::xml_writer {
  std::string Out;
  void write(const void* data, size_t size) override { Out.append(static_cast<const char*>(data), size); }
};

// The bytes go to a file beside path that takes its place only once they
// are all written, so a failed save leaves an earlier file whole.
bool WriteAside(const std::string& path, const std::string& bytes) {
  // Beside path and not in a temporary directory, because a rename does not cross file systems.
  const std::string aside = path + ".nuevo";
  bool written = false;
  {
    // The inner block closes the stream before the file is renamed. A failed open or write leaves
    // the stream in a failed state, which the test of flush also sees.
    std::ofstream out(aside, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    written = static_cast<bool>(out.flush());
  }
  std::error_code error;
  if (written) std::filesystem::rename(aside, path, error);
  if (!written || error) std::filesystem::remove(aside, error);
  return written && !error;
}

}  // namespace

struct TXmlDocument::TImpl {
  pugi::xml_document Doc;

  // Made on first use and found by name after that. It belongs to Doc, so a reset drops it along
  // with the elements waiting in it.
  pugi::xml_node Holder() {
    for (const pugi::xml_node& child : Doc.children())
      if (IsHolder(child)) return child;
    return Doc.append_child(HolderName);
  }
};

// --- TXmlNode

std::string TXmlNode::NodeName() const {
  const pugi::xml_node node = NodeOf(node_);
  switch (node.type()) {
    case pugi::node_pcdata: return "#text";
    case pugi::node_cdata: return "#cdata-section";
    case pugi::node_comment: return "#comment";
    case pugi::node_document: return "#document";
    // Also the way out for no node, whose name is empty.
    default: return Utf8ToCp1252(node.name());
  }
}

bool TXmlNode::IsElement() const { return NodeOf(node_).type() == pugi::node_element; }

TXmlNode TXmlNode::FirstChild() const { return TXmlNode(NodeOf(node_).first_child().internal_object()); }

std::vector<TXmlNode> TXmlNode::ChildElements(std::string_view name) const {
  const std::string wanted = Utf8(name);
  std::vector<TXmlNode> children;
  for (const pugi::xml_node& child : NodeOf(node_).children())
    if (child.type() == pugi::node_element && (wanted.empty() || wanted == child.name()))
      children.push_back(TXmlNode(child.internal_object()));
  return children;
}

std::string TXmlNode::Text() const {
  std::string text;
  if (node_) AppendText(NodeOf(node_), text);
  return Utf8ToCp1252(text);
}

void TXmlNode::SetText(std::string_view text) {
  pugi::xml_node node = NodeOf(node_);
  // Text nodes cannot have children, so their own value changes instead.
  if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
    node.set_value(Utf8(text).c_str());
    return;
  }
  while (node.first_child()) RemoveTree(node, node.first_child());
  if (!text.empty()) node.append_child(pugi::node_pcdata).set_value(Utf8(text).c_str());
}

std::string TXmlNode::Attribute(std::string_view name) const {
  // A missing attribute gives "", the same as an empty one.
  return Utf8ToCp1252(NodeOf(node_).attribute(Utf8(name).c_str()).value());
}

void TXmlNode::SetAttribute(std::string_view name, std::string_view value) {
  pugi::xml_node node = NodeOf(node_);
  const std::string key = Utf8(name);
  pugi::xml_attribute attribute = node.attribute(key.c_str());
  if (!attribute) attribute = node.append_attribute(key.c_str());
  attribute.set_value(Utf8(value).c_str());
}

TXmlNode TXmlNode::AppendChild(TXmlNode child) {
  // pugixml refuses to move a node from another document. It is then copied and the original stays
  // where it was, so callers must go on with the returned node.
  pugi::xml_node moved = NodeOf(node_).append_move(NodeOf(child.node_));
  if (!moved) moved = NodeOf(node_).append_copy(NodeOf(child.node_));
  return TXmlNode(moved.internal_object());
}

void TXmlNode::RemoveChild(TXmlNode child) { RemoveTree(NodeOf(node_), NodeOf(child.node_)); }

// --- TXmlDocument

TXmlDocument::TXmlDocument() : d_(std::make_unique<TImpl>()) {}
// Defined here because unique_ptr needs the complete TImpl to delete it.
TXmlDocument::~TXmlDocument() = default;

bool TXmlDocument::Load(const std::string& path) {
  // This frees the old tree, so nodes obtained before a Load must not be used after it, even if it
  // fails.
  d_->Doc.reset();
  loadError_.clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    loadError_ = SourceText("No se puede leer el archivo ") + Utf8ToCp1252(path) + ".";
    return false;
  }
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  const TXmlText decoded = XmlTextAsUtf8(bytes);
  if (!decoded.Read()) {
    loadError_ = UnreadableText(path, decoded);
    return false;
  }
  const std::string& text = decoded.Utf8;
  // The encoding is stated because the text is UTF-8 by now, while its declaration may still name
  // the file's own.
  const pugi::xml_parse_result result =
      d_->Doc.load_buffer(text.data(), text.size(), ParseFlags, pugi::encoding_utf8);
  if (!result) {
    d_->Doc.reset();
    loadError_ = ErrorText(path, text, result);
    return false;
  }
  // Checked before the texts are touched: 64 levels pass, 65 are refused and the tree is emptied.
  if (ElementDepth(d_->Doc) > MaxDepth) {
    d_->Doc.reset();
    loadError_ = SourceText("El archivo ") + Utf8ToCp1252(path) + SourceText(" anida sus elementos a más de ") +
                 std::to_string(MaxDepth) + SourceText(" niveles.");
    return false;
  }
  KeepTextsInCodePage();
  return true;
}

// Each text node reads as its text's form, the blanks around it kept.
void TXmlDocument::KeepTextsInCodePage() {
  std::vector<pugi::xml_node> nodes;
  std::vector<std::string> cores;
  CollectTexts(d_->Doc, nodes, cores);
  // The forms are found from all the texts together, since each must differ from the others. They
  // come back as CP1252 and return to the tree as UTF-8.
  changedTexts_ = CodePageForms(cores);
  std::map<std::string, std::string> kept;
  for (const TXmlTextChange& change : changedTexts_) kept[change.Original] = Utf8(change.Kept);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const auto found = kept.find(cores[i]);
    if (found == kept.end()) continue;
    // A copy, because set_value replaces the storage that value() points to.
    const std::string value = nodes[i].value();
    // A core starts with a character that is not blank, so its first match lies right after the
    // leading blanks: "  Ș\n" has it at 2 and becomes "  S\n".
    const std::size_t at = value.find(cores[i]);
    nodes[i].set_value((value.substr(0, at) + found->second + value.substr(at + cores[i].size())).c_str());
  }
}

bool TXmlDocument::Save(const std::string& path) const {
  TStringWriter writer;
  std::string encoding;
  for (const pugi::xml_node& child : d_->Doc.children()) {
    if (IsHolder(child)) continue;
    // Stays empty without a declaration or encoding attribute, which XmlUtf8AsEncoding takes as
    // UTF-8.
    if (child.type() == pugi::node_declaration) encoding = child.attribute("encoding").value();
    // Printed as UTF-8 whatever the declaration says; the conversion follows in one place, on the
    // whole text.
    child.print(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
  }
  return WriteAside(path, XmlUtf8AsEncoding(writer.Out, encoding));
}

TXmlNode TXmlDocument::DocumentElement() const {
  // The holder is an element too and may come before the root, as when the root itself was made
  // with CreateElement.
  for (const pugi::xml_node& child : d_->Doc.children())
    if (child.type() == pugi::node_element && !IsHolder(child)) return TXmlNode(child.internal_object());
  return {};
}

TXmlNodeList TXmlDocument::SelectNodes(std::string_view xpath) const {
  TXmlNodeList list;
  try {
    // An XPath that selects attributes yields entries without a node, which are passed over:
    // "//a/@id" gives an empty list.
    for (const pugi::xpath_node& found : d_->Doc.select_nodes(Utf8(xpath).c_str()))
      if (found.node()) list.nodes_.push_back(TXmlNode(found.node().internal_object()));
  } catch (const pugi::xpath_exception& error) {
    throw std::runtime_error("XPath: " + std::string(error.what()));
  }
  return list;
}

TXmlNode TXmlDocument::SelectSingleNode(std::string_view xpath) const {
  return SelectNodes(xpath).Item(0);
}

TXmlNode TXmlDocument::CreateElement(std::string_view name) {
  // Already part of the document's storage, so children and attributes can be added before it is
  // appended.
  return TXmlNode(d_->Holder().append_child(Utf8(name).c_str()).internal_object());
}

TXmlNode TXmlDocument::AppendChild(TXmlNode child) {
  // No copy is made here: a node of another document is refused and no node comes back.
  return TXmlNode(d_->Doc.append_move(NodeOf(child.node_)).internal_object());
}

void TXmlDocument::RemoveChild(TXmlNode child) { RemoveTree(d_->Doc, NodeOf(child.node_)); }
