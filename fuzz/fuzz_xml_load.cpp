// Loads whatever bytes come as an XML file, reads every node's text and
// the records the converter selects, then saves the document and loads
// the saved file again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/xml/xml_document.h"
#include "scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 1 << 16) return 0;
  const std::string path = WriteScratchFile("in.xml", data, size);
  TXmlDocument doc;
  if (!doc.Load(path)) {
    if (doc.LoadError().empty() || doc.DocumentElement()) abort();
    return 0;
  }
  std::function<void(TXmlNode)> walk = [&](TXmlNode node) {
    node.NodeName();
    node.Text();
    for (TXmlNode child : node.ChildElements()) walk(child);
  };
  walk(doc.DocumentElement());
  const TXmlNodeList records = doc.SelectNodes("/SERVICIO/BLOQUE_DATOS/grupo_datos[@seq='MATERIAS']/grupo_datos");
  for (int i = 0; i < records.Length(); ++i) records.Item(i).ChildElements("dato");
  const std::string saved = WriteScratchFile("out.xml", nullptr, 0);
  if (!doc.Save(saved)) abort();
  // Names the declared encoding cannot hold make a file that does not load
  // again; loading it must still fail cleanly.
  TXmlDocument again;
  again.Load(saved);
  return 0;
}
