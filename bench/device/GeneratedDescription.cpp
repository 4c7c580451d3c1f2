/*
 * Streams a synthetic XML description to disk piece by piece, so the text is never held whole in
 * memory.
 */
#include "device/GeneratedDescription.h"

#include <fstream>

long long WriteGeneratedDescription(const std::string& path, long long bytes) {
  std::ofstream out(path);
  out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<device schemaVersion=\"1.3\">\n"
         "<name>GENERATED</name>\n<peripherals>\n";
  // The size is checked only between peripherals, so the file can run past bytes by up to one
  // peripheral plus the closing tags.
  for (int p = 0; out.tellp() < bytes; ++p) {
    out << "<peripheral><name>P" << p << "</name><description>Peripheral " << p
        << "</description><baseAddress>0x4000" << p << "</baseAddress><registers>\n";
    for (int r = 0; r < 40; ++r) {
      out << "<register><name>R" << r << "</name><description>Register " << r << " of peripheral "
          << p << "</description><addressOffset>0x" << r * 4
          << "</addressOffset><size>32</size><fields>\n";
      // Sixteen fields of 2 bits fill the 32-bit register exactly: field 15 starts at bit 30 and
      // ends at bit 31.
      for (int f = 0; f < 16; ++f)
        out << "<field><name>F" << f << "</name><description>Field " << f
            << " controls something of note</description><bitOffset>" << 2 * f
            << "</bitOffset><bitWidth>2</bitWidth><enumeratedValues>"
               "<enumeratedValue><name>Off</name><value>0</value></enumeratedValue>"
               "<enumeratedValue><name>On</name><value>1</value></enumeratedValue>"
               "</enumeratedValues></field>\n";
      out << "</fields></register>\n";
    }
    out << "</registers></peripheral>\n";
  }
  out << "</peripherals>\n</device>\n";
  // Read after the closing tags, so they count too.
  return static_cast<long long>(out.tellp());
}
