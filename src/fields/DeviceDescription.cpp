/*
 * Turns the XML of a device description into peripherals, registers and fields in two passes.
 * TParser first reads the whole document by recursive descent, each reader consuming its element
 * up to the end tag, and collects raw peripherals whose derivedFrom texts are still unresolved.
 * Only if that ends without an error does Resolve follow those texts and fill the result, so a
 * base may stand later in the file than what derives from it. The first error is kept and winds
 * down the reading loops, leaving Ok false. ReadFile and ReadText check the size before they build
 * the parser.
 */
#include "fields/DeviceDescription.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

namespace {

// How often, in tokens, the reader reports its progress.
constexpr int TokensPerProgress = 1 << 14;
// A position or width beyond any register; larger numbers are cut to it so that no
// arithmetic on them overflows, and the layout flags the field.
constexpr long long LargestBit = 1 << 16;
// How many derivations a register or peripheral may go through before its base.
constexpr int LongestDerivation = 16;

// Names are matched by their upper-case form. The unsigned char matters because std::toupper is
// undefined for most negative values, which UTF-8 bytes can be.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// A number as the format writes it: decimal, 0x hexadecimal or #binary; nothing for anything
// else, and for a binary value with don't-care digits, which names no single value.
std::optional<std::uint64_t> NumberOf(const QString& text) {
  QString digits = text.trimmed();
  int base = 10;
  // "0x1F" gives 31, "#101" gives 5, and "010" gives 10, as a leading zero does not mean octal. In
  // "#1x" the x fails the conversion.
  if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
    base = 16;
    digits = digits.mid(2);
  } else if (digits.startsWith(QLatin1Char('#'))) {
    base = 2;
    digits = digits.mid(1);
  } else if (digits.startsWith(QLatin1String("0b"), Qt::CaseInsensitive)) {
    base = 2;
    digits = digits.mid(2);
  }
  bool ok = false;
  const qulonglong value = digits.toULongLong(&ok, base);
  if (!ok || digits.isEmpty()) return std::nullopt;
  return value;
}

// Only ever clears ok, so one flag can gather the outcome of several calls; the 0 returned for
// unreadable text means nothing unless ok is still true.
int BitOf(const QString& text, bool& ok) {
  const std::optional<std::uint64_t> number = NumberOf(text);
  ok = ok && number.has_value();
  return number ? static_cast<int>(std::min<std::uint64_t>(*number, LargestBit)) : 0;
}

// The first index of a dim array: its dimIndex list's first entry, or 0.
QString FirstIndex(const QString& dimIndex) {
  const QString first = dimIndex.section(QLatin1Char(','), 0, 0).trimmed();
  if (first.isEmpty()) return QStringLiteral("0");
  // A range "3-6" starts with its first number.
  const int dash = first.indexOf(QLatin1Char('-'), 1);
  // The search starts at position 1, so a leading dash does not count as a range. A list "A,B,C"
  // has already come down to "A" here.
  return dash > 0 ? first.left(dash) : first;
}

QString WithIndex(QString name, const QString& index) {
  // The bracketed form goes first: "CH[%s]" with index 0 becomes "CH0", where replacing "%s" first
  // would leave "CH[0]".
  name.replace(QLatin1String("[%s]"), index);
  name.replace(QLatin1String("%s"), index);
  return name;
}

// A field name as a layout takes it: letters, digits and '_', not starting with a digit.
std::string Identifier(const QString& name) {
  std::string id;
  for (const QChar c : name.trimmed()) {
    const char latin = c.toLatin1();
    const bool word = (latin >= 'A' && latin <= 'Z') || (latin >= 'a' && latin <= 'z') ||
                      (latin >= '0' && latin <= '9') || latin == '_';
    id += word ? latin : '_';
  }
  // An empty name becomes "_" and "2nd" becomes "_2nd"; the cut to 64 comes last, so it counts the
  // added '_'.
  if (id.empty() || (id[0] >= '0' && id[0] <= '9')) id.insert(id.begin(), '_');
  return id.substr(0, 64);
}

std::string Simplified(const QString& text) { return text.simplified().toStdString(); }

// A register as written, before its base is looked up. HasFields tells an empty fields element,
// which stops the search for inherited fields, from a missing one, which lets it go on.
struct TRawRegister {
  std::string Name;
  std::string Description;
  std::string DerivedFrom;
  bool HasFields = false;
  std::vector<TField> Fields;
};

struct TRawPeripheral {
  std::string Name;
  std::string Description;
  std::string DerivedFrom;
  std::vector<TRawRegister> Registers;
};

// Reads one document, once: depth and error are never reset. It does not own the device, which
// must stay open until Parse returns.
class TParser {
 public:
  TParser(QIODevice* device, const std::string* text, qint64 size,
          TDeviceDescriptionReader::TProgress progress)
      : Size_(size), Progress_(std::move(progress)) {
    if (device != nullptr)
      Xml_.setDevice(device);
    else
      Xml_.addData(QByteArray::fromStdString(*text));
  }

  TDeviceDescription Parse() {
    TDeviceDescription description;
    bool sawDevice = false;
    // The root element comes first; once Children has consumed it, the loop reads the remaining
    // tokens too, so that an XML error after the root still counts.
    while (Next()) {
      if (!Xml_.isStartElement()) continue;
      if (Xml_.name() != QLatin1String("device")) {
        Fail("The file is not a device description: it starts with <" +
             Xml_.name().toString().toStdString() + ">");
        break;
      }
      sawDevice = true;
      Children([&](QStringView name) {
        if (name == QLatin1String("name"))
          description.Device = Simplified(Text());
        else if (name == QLatin1String("peripherals"))
          Children([&](QStringView child) {
            if (child == QLatin1String("peripheral"))
              ReadPeripheral();
            else
              Skip();
          });
        else
          Skip();
      });
    }
    if (Error_.empty() && !sawDevice) Fail("The file holds no <device>");
    if (!Error_.empty()) {
      description.Error = Error_;
      return description;
    }
    Resolve(description);
    description.Ok = true;
    return description;
  }

 private:
  void Fail(const std::string& reason) {
    // The first reason stays, because loops that it cuts short can lead to further failures.
    // Reasons are passed without a full stop, which is added after the line number.
    if (!Error_.empty()) return;
    Error_ = reason;
    if (Xml_.lineNumber() > 0) Error_ += " (line " + std::to_string(Xml_.lineNumber()) + ")";
    Error_ += ".";
  }

  // The next token, keeping count of the depth; false at the end and on any error.
  bool Next() {
    // Once an error is set no more tokens are read, so each Children and Text loop on the stack
    // ends at its next call.
    if (!Error_.empty()) return false;
    const QXmlStreamReader::TokenType token = Xml_.readNext();
    // The 65th level fails. The limit also bounds the call stack, as Skip and ReadCluster recurse
    // with each nested element.
    if (token == QXmlStreamReader::StartElement &&
        ++Depth_ > TDeviceDescriptionReader::MaximumDepth)
      Fail("Elements are nested more than " +
           std::to_string(TDeviceDescriptionReader::MaximumDepth) + " deep");
    if (token == QXmlStreamReader::EndElement) --Depth_;
    // Entities are declared in a document type; refusing it refuses any entity expansion.
    if (token == QXmlStreamReader::DTD)
      Fail("The file declares a document type, which a device description has none of");
    if (token == QXmlStreamReader::EntityReference) Fail("The file refers to an entity");
    if (Xml_.hasError()) Fail(Xml_.errorString().toStdString());
    if (Progress_ && ++Tokens_ % TokensPerProgress == 0 && Size_ > 0) {
      const qint64 read = Xml_.device() != nullptr ? Xml_.device()->pos() : Xml_.characterOffset();
      if (!Progress_(static_cast<int>(std::min<qint64>(100, read * 100 / Size_))))
        Fail("Reading stopped");
    }
    return Error_.empty() && token != QXmlStreamReader::EndDocument;
  }

  // Calls onChild for every child element of the element just started; onChild reads the
  // child to its end. Returns when the element ends.
  template <typename OnChild>
  void Children(OnChild onChild) {
    // The element's own start is already counted. At depth 3 a child goes to 4 and back to 3,
    // which is not below 3; the element's own end gives 2 and returns. If onChild left its child
    // half read, grandchildren would be handed to it as children.
    const int depth = Depth_;
    while (Next()) {
      if (Xml_.isEndElement() && Depth_ < depth) return;
      if (Xml_.isStartElement()) onChild(Xml_.name());
    }
  }

  void Skip() {
    Children([this](QStringView) { Skip(); });
  }

  // The text of the element just started, up to its end.
  QString Text() {
    QString text;
    const int depth = Depth_;
    while (Next()) {
      if (Xml_.isEndElement() && Depth_ < depth) break;
      // Text inside nested elements is kept too, since only the element's own end tag breaks the
      // loop.
      if (Xml_.isCharacters()) text += Xml_.text();
    }
    return text;
  }

  // Works only while the start tag is the current token, so callers ask before reading any child.
  // A missing attribute gives an empty string.
  QString Attribute(const char* name) const {
    return Xml_.attributes().value(QLatin1String(name)).toString();
  }

  // The elements that name a peripheral, cluster, register or field.
  struct TNaming {
    QString Name;
    QString DimIndex;
    std::string Description;

    // The name, a dim array's by its first index.
    QString Indexed() const { return WithIndex(Name.trimmed(), FirstIndex(DimIndex)); }
  };

  // Reads the child into naming when it is one of its elements.
  bool ReadNaming(QStringView child, TNaming& naming) {
    // True means the child has been read to its end. False means nothing was read, and the caller
    // must consume the child itself.
    if (child == QLatin1String("name"))
      naming.Name = Text();
    else if (child == QLatin1String("description"))
      naming.Description = Simplified(Text());
    else if (child == QLatin1String("dimIndex"))
      naming.DimIndex = Text();
    else
      return false;
    return true;
  }

  void ReadPeripheral() {
    TRawPeripheral peripheral;
    peripheral.DerivedFrom = Attribute("derivedFrom").toStdString();
    TNaming naming;
    Children([&](QStringView child) {
      if (ReadNaming(child, naming)) return;
      if (child == QLatin1String("registers"))
        ReadRegisters(peripheral.Registers);
      else
        Skip();
    });
    peripheral.Name = naming.Indexed().toStdString();
    peripheral.Description = naming.Description;
    Peripherals_.push_back(std::move(peripheral));
  }

  // Registers, and the registers of clusters named with the cluster's name before a dot.
  void ReadRegisters(std::vector<TRawRegister>& registers) {
    Children([&](QStringView child) { ReadRegisterOrCluster(child, registers); });
  }

  void ReadRegisterOrCluster(QStringView child, std::vector<TRawRegister>& registers) {
    if (child == QLatin1String("register"))
      ReadRegister(registers);
    else if (child == QLatin1String("cluster"))
      ReadCluster(registers);
    else
      Skip();
  }

  void ReadCluster(std::vector<TRawRegister>& registers) {
    TNaming naming;
    // Held back until the cluster's name is known. Nested clusters build from the inside out:
    // register R in B in A becomes "B.R" and then "A.B.R".
    std::vector<TRawRegister> inner;
    Children([&](QStringView child) {
      if (!ReadNaming(child, naming)) ReadRegisterOrCluster(child, inner);
    });
    const std::string clusterName = naming.Indexed().toStdString();
    for (TRawRegister& reg : inner) {
      reg.Name = clusterName + "." + reg.Name;
      registers.push_back(std::move(reg));
    }
  }

  void ReadRegister(std::vector<TRawRegister>& registers) {
    TRawRegister reg;
    reg.DerivedFrom = Attribute("derivedFrom").toStdString();
    TNaming naming;
    Children([&](QStringView child) {
      if (ReadNaming(child, naming)) return;
      if (child == QLatin1String("fields")) {
        reg.HasFields = true;
        Children([&](QStringView field) {
          if (field == QLatin1String("field"))
            ReadField(reg.Fields);
          else
            Skip();
        });
      } else {
        Skip();
      }
    });
    reg.Name = naming.Indexed().toStdString();
    reg.Description = naming.Description;
    registers.push_back(std::move(reg));
  }

  void ReadField(std::vector<TField>& fields) {
    TField field;
    TNaming naming;
    QString offset, width, lsb, msb, range;
    Children([&](QStringView child) {
      if (ReadNaming(child, naming)) return;
      if (child == QLatin1String("bitOffset"))
        offset = Text();
      else if (child == QLatin1String("bitWidth"))
        width = Text();
      else if (child == QLatin1String("lsb"))
        lsb = Text();
      else if (child == QLatin1String("msb"))
        msb = Text();
      else if (child == QLatin1String("bitRange"))
        range = Text().trimmed();
      else if (child == QLatin1String("enumeratedValues"))
        ReadEnumeratedValues(field.Values);
      else
        Skip();
    });
    if (!Error_.empty()) return;
    field.Name = Identifier(naming.Indexed());
    field.Description = naming.Description;
    bool ok = true;
    // The first form present wins: offset, then lsb and msb, then the range. Offset 4 with width 3
    // gives bits 6..4, and a missing width means one bit. A width of 0 puts High below Low, which
    // is refused further down.
    if (!offset.isEmpty()) {
      field.Low = BitOf(offset, ok);
      field.High = field.Low + (width.isEmpty() ? 1 : BitOf(width, ok)) - 1;
    } else if (!lsb.isEmpty() || !msb.isEmpty()) {
      field.Low = BitOf(lsb, ok);
      field.High = BitOf(msb, ok);
    } else if (range.startsWith(QLatin1Char('[')) && range.endsWith(QLatin1Char(']'))) {
      const QString inside = range.mid(1, range.size() - 2);
      field.High = BitOf(inside.section(QLatin1Char(':'), 0, 0), ok);
      field.Low = BitOf(inside.section(QLatin1Char(':'), 1, 1), ok);
    } else {
      ok = false;
    }
    if (!ok || field.High < field.Low) {
      Fail("The field " + field.Name + " gives no bits that can be read");
      return;
    }
    // Named values wider than the field name nothing the field can hold.
    const int fieldWidth = field.Width();
    // In a 3-bit field 7 stays and 8 goes, as 8 >> 3 is 1. Widths from 64 up are tested first
    // because shifting a 64-bit value that far is undefined. The filter waits until the whole
    // field is read, since its width may follow its values.
    field.Values.erase(std::remove_if(field.Values.begin(), field.Values.end(),
                                      [fieldWidth](const TNamedValue& named) {
                                        return fieldWidth < 64 && (named.Value >> fieldWidth) != 0;
                                      }),
                       field.Values.end());
    fields.push_back(std::move(field));
  }

  void ReadEnumeratedValues(std::vector<TNamedValue>& values) {
    Children([&](QStringView child) {
      if (child != QLatin1String("enumeratedValue")) return Skip();
      QString name;
      std::optional<std::uint64_t> value;
      Children([&](QStringView part) {
        if (part == QLatin1String("name"))
          name = Text().trimmed();
        else if (part == QLatin1String("value"))
          value = NumberOf(Text());
        else
          Skip();
      });
      std::string valueName = name.toStdString();
      // "Fast mode" becomes "Fast_mode".
      std::replace_if(
          valueName.begin(), valueName.end(),
          [](char c) { return static_cast<unsigned char>(c) <= 32; }, '_');
      // An entry without a name or a single readable value is left out without an error.
      if (value && !valueName.empty()) values.push_back({*value, valueName});
    });
  }

  // Derived peripherals and registers take their base's content first.
  void Resolve(TDeviceDescription& description) {
    // Holds pointers into Peripherals_, so nothing may be added to that vector from here on. Of
    // two peripherals with the same name, emplace keeps the first.
    std::map<std::string, const TRawPeripheral*> byName;
    for (const TRawPeripheral& peripheral : Peripherals_)
      byName.emplace(Upper(peripheral.Name), &peripheral);
    for (const TRawPeripheral& peripheral : Peripherals_) {
      TDevicePeripheral resolved;
      resolved.Name = peripheral.Name;
      resolved.Description = peripheral.Description;
      // Each register with the peripheral it was written in, against which its own base is
      // looked up.
      std::vector<std::pair<const TRawRegister*, const TRawPeripheral*>> registers;
      const TRawPeripheral* source = &peripheral;
      // Goes from the peripheral itself to its base, the base's base and so on. The limit of 16
      // turns ends a circle of peripherals that derive from each other.
      for (int hops = 0; source != nullptr && hops < LongestDerivation; ++hops) {
        for (const TRawRegister& reg : source->Registers) {
          const bool known = std::any_of(
              registers.begin(), registers.end(),
              [&reg](const auto& other) { return Upper(other.first->Name) == Upper(reg.Name); });
          // Nearer registers win: if B derives from A and both list CR, B's CR stays and A's is
          // passed over.
          if (!known) registers.emplace_back(&reg, source);
        }
        if (resolved.Description.empty()) resolved.Description = source->Description;
        const auto base =
            source->DerivedFrom.empty() ? byName.end() : byName.find(Upper(source->DerivedFrom));
        source = base == byName.end() ? nullptr : base->second;
      }
      for (const auto& [reg, owner] : registers)
        resolved.Registers.push_back(ResolveRegister(*reg, *owner, byName));
      description.Peripherals.push_back(std::move(resolved));
    }
  }

  // A register's base: "REGISTER" within the peripheral, or "PERIPHERAL.REGISTER".
  static const TRawRegister* BaseOf(const std::string& derivedFrom, const TRawPeripheral& within,
                                    const std::map<std::string, const TRawPeripheral*>& byName) {
    const TRawPeripheral* peripheral = &within;
    std::string name = Upper(derivedFrom);
    // Cluster registers have dots too: "CH0.CR" is looked up whole within the peripheral, unless
    // CH0 names a peripheral, which takes precedence.
    const std::size_t dot = name.find('.');
    if (dot != std::string::npos) {
      const auto found = byName.find(name.substr(0, dot));
      if (found != byName.end()) {
        peripheral = found->second;
        name = name.substr(dot + 1);
      }
    }
    for (const TRawRegister& reg : peripheral->Registers)
      if (Upper(reg.Name) == name) return &reg;
    return nullptr;
  }

  static TDeviceRegister ResolveRegister(
      const TRawRegister& raw, const TRawPeripheral& within,
      const std::map<std::string, const TRawPeripheral*>& byName) {
    TDeviceRegister reg;
    reg.Name = raw.Name;
    reg.Description = raw.Description;
    const TRawRegister* source = &raw;
    // Stops at the first register with a fields element, at one without a base, or after 16 steps,
    // which ends circular derivation. The layout then comes whole from that register; fields are
    // not merged along the way.
    for (int hops = 0;
         hops < LongestDerivation && !source->HasFields && !source->DerivedFrom.empty(); ++hops) {
      const TRawRegister* base = BaseOf(source->DerivedFrom, within, byName);
      if (base == nullptr) break;
      if (reg.Description.empty()) reg.Description = base->Description;
      source = base;
    }
    reg.Layout.Fields = source->Fields;
    return reg;
  }

  QXmlStreamReader Xml_;
  // Elements open at the current token; at an end tag, the ended one is already taken off.
  int Depth_ = 0;
  long long Tokens_ = 0;
  qint64 Size_;
  TDeviceDescriptionReader::TProgress Progress_;
  std::string Error_;
  std::vector<TRawPeripheral> Peripherals_;
};

}  // namespace

// The pointer leads into this description and lasts only while its vectors stay unchanged.
const TDeviceRegister* TDeviceDescription::Find(const std::string& peripheralDotRegister) const {
  const std::string wanted = Upper(peripheralDotRegister);
  // Splitting at the first dot leaves a cluster's dot in the register part: "DMA.CH0.CR" looks for
  // "CH0.CR" in DMA.
  const std::size_t dot = wanted.find('.');
  if (dot == std::string::npos) return nullptr;
  for (const TDevicePeripheral& peripheral : Peripherals) {
    if (Upper(peripheral.Name) != wanted.substr(0, dot)) continue;
    for (const TDeviceRegister& reg : peripheral.Registers)
      if (Upper(reg.Name) == wanted.substr(dot + 1)) return &reg;
  }
  return nullptr;
}

TDeviceDescription TDeviceDescriptionReader::ReadFile(const QString& path,
                                                      const TProgress& progress) {
  TDeviceDescription failed;
  const QFileInfo info(path);
  if (!info.isFile()) {
    failed.Error = "There is no file " + path.toStdString() + ".";
    return failed;
  }
  // A file of exactly LargestFile bytes passes. The shift by 20 turns the limit back into 128 for
  // the message.
  if (info.size() > LargestFile) {
    failed.Error = "The file is larger than " + std::to_string(LargestFile >> 20) +
                   " MB, more than any device description.";
    return failed;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    failed.Error = "The file " + path.toStdString() + " cannot be read.";
    return failed;
  }
  return TParser(&file, nullptr, info.size(), progress).Parse();
}

TDeviceDescription TDeviceDescriptionReader::ReadText(const std::string& text) {
  if (static_cast<long long>(text.size()) > LargestFile) {
    TDeviceDescription failed;
    failed.Error = "The text is larger than " + std::to_string(LargestFile >> 20) + " MB.";
    return failed;
  }
  // The parser gives the XML reader its own copy of the text; the empty progress function turns
  // reporting off.
  return TParser(nullptr, &text, static_cast<qint64>(text.size()), {}).Parse();
}
