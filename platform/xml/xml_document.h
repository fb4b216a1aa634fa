// An XML document object: load and save a file, select nodes by XPath,
// read and build elements. Texts, names and XPath come and go as CP1252.
// A text of the file loaded that CP1252 cannot hold is read as its
// nearest form, kept apart from every other text of the file (see
// ChangedTexts); other characters outside CP1252 read as '?'.
//
// Load accepts UTF-8 (with or without a byte-order mark), UTF-16 with a
// mark, and files in any encoding their declaration names that the
// system's converters know.
// Text made only of white space between elements is dropped. Nodes
// outside the root element (the declaration, comments) are kept, and Save
// writes the encoding the kept declaration names (UTF-8 when none).
//
// Nodes are small values over the document's own storage: they stay valid
// while the document lives and the node is not removed. A removed node is
// gone; an element created and never appended is dropped at Save.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TXmlDocument;

// A text of a loaded file that CP1252 cannot hold, and the text it reads as.
struct TXmlTextChange {
  std::string Original;  // UTF-8
  std::string Kept;      // CP1252
};

class TXmlNode {
 public:
  TXmlNode() = default;
  // False for "no node".
  explicit operator bool() const { return node_ != nullptr; }
  bool operator==(const TXmlNode& other) const { return node_ == other.node_; }

  // The element's name; "#text", "#comment", ... for other kinds.
  std::string NodeName() const;
  bool IsElement() const;
  // The first child of any kind (text included); none when there is none.
  TXmlNode FirstChild() const;
  // The child elements in document order; only those of that name when
  // one is given.
  std::vector<TXmlNode> ChildElements(std::string_view name = {}) const;
  // All the text inside the node and its descendants, joined.
  std::string Text() const;
  // Replaces the children with one text (none for an empty one).
  void SetText(std::string_view text);
  std::string Attribute(std::string_view name) const;
  // Adds the attribute at the end, or changes its value where it exists.
  void SetAttribute(std::string_view name, std::string_view value);
  // Moves child (a created element, or a node of the same document) to
  // the end of this node's children; returns it.
  TXmlNode AppendChild(TXmlNode child);
  void RemoveChild(TXmlNode child);

 private:
  friend class TXmlDocument;
  explicit TXmlNode(void* node) : node_(node) {}
  void* node_ = nullptr;
};

class TXmlNodeList {
 public:
  int Length() const { return static_cast<int>(nodes_.size()); }
  // None outside 0 .. Length - 1.
  TXmlNode Item(int i) const { return i >= 0 && i < Length() ? nodes_[i] : TXmlNode(); }

 private:
  friend class TXmlDocument;
  std::vector<TXmlNode> nodes_;
};

class TXmlDocument {
 public:
  TXmlDocument();
  ~TXmlDocument();
  TXmlDocument(const TXmlDocument&) = delete;
  TXmlDocument& operator=(const TXmlDocument&) = delete;

  // A file whose elements nest deeper than this is refused: exchange files
  // nest six levels, and the bound keeps a hostile file from exhausting
  // the stack of whatever walks the document.
  static constexpr int MaxDepth = 64;

  // Replaces the content with the file's. False, with LoadError saying
  // why (file and line), when the file cannot be read, is not well-formed
  // or nests deeper than MaxDepth; the document is empty then.
  bool Load(const std::string& path);
  const std::string& LoadError() const { return loadError_; }
  // The texts of the file loaded that read otherwise than written, in
  // document order, each once.
  const std::vector<TXmlTextChange>& ChangedTexts() const { return changedTexts_; }
  // False when the file cannot be written.
  bool Save(const std::string& path) const;

  // The root element; none in an empty document.
  TXmlNode DocumentElement() const;
  // XPath from the document; raises std::runtime_error for a malformed one.
  TXmlNodeList SelectNodes(std::string_view xpath) const;
  TXmlNode SelectSingleNode(std::string_view xpath) const;
  // A new element of this document, outside the tree until appended.
  TXmlNode CreateElement(std::string_view name);
  // The document's own children (the root element among them).
  TXmlNode AppendChild(TXmlNode child);
  void RemoveChild(TXmlNode child);

 private:
  struct TImpl;
  std::unique_ptr<TImpl> d_;
  std::string loadError_;
  std::vector<TXmlTextChange> changedTexts_;

  void KeepTextsInCodePage();
};
