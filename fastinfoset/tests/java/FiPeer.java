// Test peer for the interoperability tests: an independent Fast Infoset
// implementation, driven through its SAX interfaces.
//   FiPeer dump file.fi ...    writes file.fi.txt, one line per infoset item
//   FiPeer encode file.xml ... writes file.xml.fi (UTF-16BE literals when the name holds ".u16.")
import java.io.BufferedInputStream;
import java.io.BufferedOutputStream;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.InputStream;
import java.io.OutputStream;
import java.io.OutputStreamWriter;
import java.io.Writer;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import javax.xml.parsers.SAXParserFactory;
import org.xml.sax.Attributes;
import org.xml.sax.InputSource;
import org.xml.sax.XMLReader;
import org.xml.sax.ext.LexicalHandler;
import org.xml.sax.helpers.DefaultHandler;

public final class FiPeer {
    public static void main(String[] args) throws Exception {
        final boolean dump = args[0].equals("dump");
        for (int i = 1; i < args.length; ++i) {
            try {
                if (dump)
                    dump(args[i]);
                else
                    encode(args[i]);
            } catch (Exception e) {
                write(args[i] + (dump ? ".txt" : ".err"), "ERROR " + e + "\n");
            }
        }
    }

    static void write(String path, String text) throws Exception {
        try (Writer out = new OutputStreamWriter(new FileOutputStream(path), StandardCharsets.UTF_8)) {
            out.write(text);
        }
    }

    static void dump(String path) throws Exception {
        Dumper dumper = new Dumper();
        com.sun.xml.fastinfoset.sax.SAXDocumentParser parser = new com.sun.xml.fastinfoset.sax.SAXDocumentParser();
        parser.setFeature("http://xml.org/sax/features/namespaces", true);
        parser.setFeature("http://xml.org/sax/features/namespace-prefixes", false);
        parser.setContentHandler(dumper);
        parser.setProperty("http://xml.org/sax/properties/lexical-handler", dumper);
        try (InputStream in = new BufferedInputStream(new FileInputStream(path))) {
            parser.parse(in);
        }
        write(path + ".txt", dumper.text());
    }

    static void encode(String path) throws Exception {
        com.sun.xml.fastinfoset.sax.SAXDocumentSerializer serializer = new com.sun.xml.fastinfoset.sax.SAXDocumentSerializer();
        if (path.contains(".u16."))
            serializer.setCharacterEncodingScheme("UTF-16BE");
        try (OutputStream out = new BufferedOutputStream(new FileOutputStream(path + ".fi"))) {
            serializer.setOutputStream(out);
            SAXParserFactory factory = SAXParserFactory.newInstance();
            factory.setNamespaceAware(true);
            XMLReader reader = factory.newSAXParser().getXMLReader();
            reader.setFeature("http://apache.org/xml/features/nonvalidating/load-external-dtd", false);
            reader.setContentHandler(serializer);
            reader.setProperty("http://xml.org/sax/properties/lexical-handler", serializer);
            try (InputStream in = new BufferedInputStream(new FileInputStream(path))) {
                reader.parse(new InputSource(in));
            }
        }
    }

    static String escaped(String s) {
        StringBuilder b = new StringBuilder(s.length());
        for (int i = 0; i < s.length(); ++i) {
            char c = s.charAt(i);
            switch (c) {
            case '\\': b.append("\\\\"); break;
            case '\n': b.append("\\n"); break;
            case '\r': b.append("\\r"); break;
            case '\t': b.append("\\t"); break;
            default: b.append(c);
            }
        }
        return b.toString();
    }

    static final class Dumper extends DefaultHandler implements LexicalHandler {
        private final StringBuilder out = new StringBuilder();
        private final StringBuilder chars = new StringBuilder();
        private final List<String> declarations = new ArrayList<>();

        String text() { return out.toString(); }

        private void line(String s) { out.append(s).append('\n'); }

        private void flush() {
            if (chars.length() > 0)
                line("T " + escaped(chars.toString()));
            chars.setLength(0);
        }

        private static String n(String s) { return s == null ? "" : s; }

        @Override public void startDocument() { line("SD"); }
        @Override public void endDocument() { flush(); line("ED"); }
        @Override public void startPrefixMapping(String prefix, String uri) { declarations.add("NS " + n(prefix) + "=" + n(uri)); }
        @Override public void startElement(String uri, String local, String qName, Attributes attributes) {
            flush();
            line("SE {" + n(uri) + "}" + qName);
            List<String> list = new ArrayList<>();
            for (int i = 0; i < attributes.getLength(); ++i)
                list.add("A {" + n(attributes.getURI(i)) + "}" + attributes.getQName(i) + "=" + escaped(attributes.getValue(i)));
            Collections.sort(list);
            for (String s : list)
                line(s);
            Collections.sort(declarations);
            for (String s : declarations)
                line(s);
            declarations.clear();
        }
        @Override public void endElement(String uri, String local, String qName) { flush(); line("EE {" + n(uri) + "}" + qName); }
        @Override public void characters(char[] ch, int start, int length) { chars.append(ch, start, length); }
        @Override public void ignorableWhitespace(char[] ch, int start, int length) { chars.append(ch, start, length); }
        @Override public void processingInstruction(String target, String data) { flush(); line("PI " + target + " " + escaped(n(data))); }
        @Override public void comment(char[] ch, int start, int length) { flush(); line("C " + escaped(new String(ch, start, length))); }
        @Override public void startDTD(String name, String publicId, String systemId) { flush(); line("DTD " + n(systemId) + " " + n(publicId)); }
        @Override public void endDTD() { }
        @Override public void startEntity(String name) { }
        @Override public void endEntity(String name) { }
        @Override public void startCDATA() { }
        @Override public void endCDATA() { }
    }
}
