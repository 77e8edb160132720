// Java peer of the read benchmark: parses one Fast Infoset file from memory with the
// Java implementation's SAX parser, looking at every name, attribute value and text.
//   FiBench file.fi warmups rounds
// prints: best processor nanoseconds of the parsing thread, touched characters, best processor
// nanoseconds of the whole virtual machine
//   FiBench file.fi warmups serve
// prints "ready" after the warm-up rounds, then parses once per line read from its input and
// prints that round's processor nanoseconds (thread), touched characters and processor nanoseconds
// (virtual machine), until its input ends.
import java.io.ByteArrayInputStream;
import java.nio.file.Files;
import java.nio.file.Paths;
import org.xml.sax.Attributes;
import org.xml.sax.helpers.DefaultHandler;

public final class FiBench {
    // Processor time of the parsing thread, as the C++ side measures it.
    static final java.lang.management.ThreadMXBean THREADS = java.lang.management.ManagementFactory.getThreadMXBean();
    // Processor time of the whole virtual machine: the parse's garbage is collected on other threads.
    static final com.sun.management.OperatingSystemMXBean PROCESS
            = (com.sun.management.OperatingSystemMXBean) java.lang.management.ManagementFactory.getOperatingSystemMXBean();
    static long lastProcessNanoseconds;

    static final class Toucher extends DefaultHandler {
        long touched;

        @Override public void startElement(String uri, String local, String qName, Attributes attributes) {
            touched += local.length();
            for (int i = 0, n = attributes.getLength(); i < n; ++i)
                touched += attributes.getLocalName(i).length() + attributes.getValue(i).length();
        }
        @Override public void characters(char[] ch, int start, int length) { touched += length; }
    }

    static long parse(byte[] bytes, Toucher toucher) throws Exception {
        com.sun.xml.fastinfoset.sax.SAXDocumentParser parser = new com.sun.xml.fastinfoset.sax.SAXDocumentParser();
        parser.setFeature("http://xml.org/sax/features/namespaces", true);
        parser.setFeature("http://xml.org/sax/features/namespace-prefixes", false);
        parser.setContentHandler(toucher);
        final long processStart = PROCESS.getProcessCpuTime();
        final long start = THREADS.getCurrentThreadCpuTime();
        parser.parse(new ByteArrayInputStream(bytes));
        final long nanoseconds = THREADS.getCurrentThreadCpuTime() - start;
        lastProcessNanoseconds = PROCESS.getProcessCpuTime() - processStart;
        return nanoseconds;
    }

    public static void main(String[] args) throws Exception {
        final byte[] bytes = Files.readAllBytes(Paths.get(args[0]));
        final int warmups = Integer.parseInt(args[1]);
        long touched = 0;
        for (int i = 0; i < warmups; ++i)
            parse(bytes, new Toucher());
        if (args[2].equals("serve")) {
            final java.io.BufferedReader in = new java.io.BufferedReader(new java.io.InputStreamReader(System.in));
            System.out.println("ready");
            System.out.flush();
            while (in.readLine() != null) {
                Toucher toucher = new Toucher();
                final long nanoseconds = parse(bytes, toucher);
                System.out.println(nanoseconds + " " + toucher.touched + " " + lastProcessNanoseconds);
                System.out.flush();
            }
            return;
        }
        final int rounds = Integer.parseInt(args[2]);
        long best = Long.MAX_VALUE;
        long bestProcess = Long.MAX_VALUE;
        for (int i = 0; i < rounds; ++i) {
            Toucher toucher = new Toucher();
            best = Math.min(best, parse(bytes, toucher));
            bestProcess = Math.min(bestProcess, lastProcessNanoseconds);
            touched = toucher.touched;
        }
        System.out.println(best + " " + touched + " " + bestProcess);
    }
}
