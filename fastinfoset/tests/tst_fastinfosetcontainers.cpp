/*
 * Checks the containers that hold vocabulary entries, characters and typed values: index-giving
 * hashes, growing vectors, character buffers and blocks, prefix scopes, and the memory pool and
 * character classes beside them. Many tests fill a container past a limit and then compare its
 * content, its indexes and its allocated size. Exact sizes and messages are expected, so a change
 * to a growth formula has to be matched by new numbers here. Containers are local to their test,
 * while the block pool is reached through static calls and can hand a released block out again.
 */
#include "containers/FastInfosetAlgorithmBuffer_p.h"
#include "containers/FastInfosetHash_p.h"
#include "containers/FastInfosetVector_p.h"
#include "containers/XmlCharacterClasses_p.h"
#include "vocabulary/Vocabulary_p.h"

#include <VorlinFastInfoset/FastInfosetException.h>

#include <cstring>
#include <QtTest/QtTest>

VORLIN_USE_NAMESPACE

class tst_FastInfosetContainers : public QObject
{
    Q_OBJECT

private slots:
    // The capacity is a power of two not below the request, and the threshold is the capacity
    // times the load factor, cut to an integer.
    void mapConstruction_data()
    {
        QTest::addColumn<int>("initial");
        QTest::addColumn<float>("loadFactor");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("threshold");
        // A request of 16 gets the threshold 12, which is 0.75 of 16, whatever factor is given. A
        // request of 10 is rounded up to 16 and does use its 0.5, giving 8.
        QTest::newRow("16 ignores the factor") << 16 << 0.5f << 16 << 12;
        QTest::newRow("10 rounds up") << 10 << 0.5f << 16 << 8;
        // One slot times 0.75 is cut to 0, so the very first add makes this table grow.
        QTest::newRow("zero") << 0 << 0.75f << 1 << 0;
        // A negative request and one that is too large both end at 1048576 slots, with 0.75 of
        // that as threshold.
        QTest::newRow("negative") << -5 << 0.75f << 1048576 << 786432;
        QTest::newRow("too large") << 5000000 << 0.75f << 1048576 << 786432;
        // A factor of zero is replaced by 0.75: 8 slots give 6.
        QTest::newRow("no factor") << 8 << 0.0f << 8 << 6;
    }
    void mapConstruction()
    {
        QFETCH(int, initial);
        QFETCH(float, loadFactor);
        QFETCH(int, capacity);
        QFETCH(int, threshold);
        FastInfosetStringHash map(initial, loadFactor);
        QCOMPARE(map.capacity(), capacity);
        QCOMPARE(map.tableLength(), capacity);
        QCOMPARE(map.threshold(), threshold);
    }

    // An add doubles the table when the count before it has reached the threshold. With 16 slots
    // the threshold is 12, so twelve adds fit and the thirteenth grows the table to 32.
    void mapGrowth()
    {
        FastInfosetStringHash map(16, 0.75f);
        for (int i = 0; i < 12; ++i)
            map.add(QString::number(i));
        QCOMPARE(map.tableLength(), 16);
        map.add(QStringLiteral("12"));
        QCOMPARE(map.tableLength(), 32);
        // Growing moves entries to other slots, but their indexes must stay, since an index is
        // what stands for the string.
        for (int i = 0; i < 13; ++i)
            QCOMPARE(map.lookup(QString::number(i)), i);

        // The threshold is 0 here, so the first add already takes the table from one slot to two.
        FastInfosetStringHash tiny(0, 0.75f);
        tiny.add(QStringLiteral("a"));
        QCOMPARE(tiny.tableLength(), 2);
    }

    void stringHash()
    {
        FastInfosetStringHash map;
        // -1 means that the string was new and has been added now; the second call returns its
        // index. lookup() also answers -1 for an unknown string but adds nothing, as the size of 1
        // shows.
        QCOMPARE(map.lookupOrAdd(QStringLiteral("a")), -1);
        QCOMPARE(map.lookupOrAdd(QStringLiteral("a")), 0);
        QCOMPARE(map.lookup(QStringLiteral("b")), -1);
        QCOMPARE(map.size(), 1);
        // add() does not look for an equal string, so the duplicate takes an index and counts its
        // character again.
        map.add(QStringLiteral("a"));
        QCOMPARE(map.size(), 2);
        QCOMPARE(map.totalCharacters(), 2);
        map.clear();
        QCOMPARE(map.size(), 0);
        // After clear() the indexes start again at 0.
        QCOMPARE(map.lookupOrAdd(QStringLiteral("c")), -1);
        QCOMPARE(map.lookup(QStringLiteral("c")), 0);
    }

    // The string given at construction holds index 0 for good and survives clear(). Other strings
    // start at 1, so q gets the index that p had before.
    void anchorHash()
    {
        FastInfosetStringAnchorHash map(QStringLiteral("xml"), 8, 0.75f);
        QCOMPARE(map.lookup(QStringLiteral("xml")), 0);
        QCOMPARE(map.lookupOrAdd(QStringLiteral("p")), -1);
        QCOMPARE(map.lookup(QStringLiteral("p")), 1);
        map.clear();
        QCOMPARE(map.lookup(QStringLiteral("xml")), 0);
        QCOMPARE(map.lookup(QStringLiteral("p")), -1);
        QCOMPARE(map.lookupOrAdd(QStringLiteral("q")), -1);
        QCOMPARE(map.lookup(QStringLiteral("q")), 1);
    }

    void wideCharAndNameHashes()
    {
        WideCharBufferHash chunks;
        const QString text = QStringLiteral("xxabcxx");
        // Start and length choose the characters: offset 2 and length 3 of "xxabcxx" are "abc".
        // The next lookup finds them through another array, so characters are compared, not
        // addresses.
        QCOMPARE(chunks.lookupOrAdd(text.constData(), 2, 3), -1);
        QCOMPARE(chunks.lookup(QStringLiteral("abc").constData(), 0, 3), 0);
        QCOMPARE(chunks.lookupOrAdd(QStringLiteral("abd").constData(), 0, 3), -1);
        QCOMPARE(chunks.lookup(QStringLiteral("abd").constData(), 0, 3), 1);
        // Two chunks of three characters each.
        QCOMPARE(chunks.totalCharacters(), 6);

        FastInfosetQNameHash names;
        // Names that look alike but differ in namespace share one bucket, and nextIndex() gives
        // each its own index: 0 for urn:a and 1 for urn:b.
        FastInfosetQNameHashBucket *bucket = names.obtainBucket(QStringLiteral("item"));
        bucket->append(
                new FastInfosetQName(QString(), QStringLiteral("urn:a"), QStringLiteral("item"), names.nextIndex()));
        bucket->append(
                new FastInfosetQName(QString(), QStringLiteral("urn:b"), QStringLiteral("item"), names.nextIndex()));
        QCOMPARE(names.obtainBucket(QStringLiteral("item")), bucket);
        QCOMPARE(bucket->count, 2);
        QCOMPARE(bucket->names[1]->index(), 1);
        // currentIndex() is the index that would be given next, so two names leave it at 2.
        QCOMPARE(names.currentIndex(), 2);
    }

    void hashVocabulary()
    {
        HashVocabulary vocabulary;
        // The second round repeats the checks after clear(), which must bring back the built-in
        // entries and drop those added in the first round.
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(vocabulary.prefixes.lookup(QStringLiteral("xml")), 0);
            QCOMPARE(vocabulary.namespaceNames.lookup(QStringLiteral("http://www.w3.org/XML/1998/namespace")), 0);
            QCOMPARE(vocabulary.localNames.count(), 0);
            QCOMPARE(vocabulary.attributeValues.count(), 0);
            // The built-in xml prefix holds index 0, so p gets 1. Local names have no built-in
            // entry and start at 0.
            QCOMPARE(vocabulary.prefixes.lookupOrAdd(QStringLiteral("p")), -1);
            QCOMPARE(vocabulary.prefixes.lookup(QStringLiteral("p")), 1);
            QCOMPARE(vocabulary.localNames.lookupOrAdd(QStringLiteral("a")), -1);
            QCOMPARE(vocabulary.localNames.lookup(QStringLiteral("a")), 0);
            vocabulary.clear();
        }
        QCOMPARE(vocabulary.tables().size(), 12);
        QVERIFY(vocabulary.externalVocabularyUri().isEmpty());
    }

    void vectorGrowth()
    {
        // Starts with room for 10 entries and may grow to 256.
        FastInfosetStringVector table(10, 256, false);
        QList<int> lengths;
        for (int i = 0; i < 256; ++i) {
            const int before = table.allocatedLength();
            // append() returns the count after adding, which is one more than the index of the new
            // entry.
            QCOMPARE(table.append(QString::number(i)), i + 1);
            if (table.allocatedLength() != before)
                lengths << table.allocatedLength();
        }
        // Growth goes from n to n * 3 / 2 + 1 in integers: 10, 16, 25, 38 and so on. After 200 the
        // formula gives 301, so the limit of 256 is used.
        QCOMPARE(lengths, QList<int>({16, 25, 38, 58, 88, 133, 200, 256}));
        QCOMPARE(table.at(0), QStringLiteral("0"));
        try {
            table.append(QStringLiteral("x"));
            QFAIL("no exception");
        } catch (const FastInfosetMiscError &e) {
            QCOMPARE(e.message(), QStringLiteral("FastInfoset::ErrorCode: Array has reached maximum capacity."));
        }
        // The refused entry must not have changed the size.
        QCOMPARE(table.size(), 256);

        QualifiedNameVector names(10, 100);
        names.append(new FastInfosetQName);
        // clear() also gives up the allocated length, so growth restarts from 0: 0 * 3 / 2 + 1 is
        // 1, then come 2, 4 and 7. The fourth append still fits into 4.
        names.clear();
        QList<int> grown;
        for (int i = 0; i < 5; ++i) {
            names.append(new FastInfosetQName);
            grown << names.allocatedLength();
        }
        QCOMPARE(grown, QList<int>({1, 2, 4, 4, 7}));
    }

    void stringBuffer()
    {
        FastInfosetStringBuffer buffer(10, 100, 512, 2147483647);
        const QString text(600, QLatin1Char('c'));
        buffer.appendCharacters(text.constData(), 600);
        // 600 characters do not fit into 512, and the new length comes from the length needed: 600
        // * 3 / 2 + 1 is 901.
        QCOMPARE(buffer.characterBufferLength(), 901);
        QCOMPARE(buffer.stringAt(0), text);
        buffer.appendCharacters(QStringLiteral("ab").constData(), 2);
        QCOMPARE(buffer.viewAt(1).toString(), QStringLiteral("ab"));
        QCOMPARE(buffer.characterPosition(), 602);

        // Room for 4 characters at first and 8 at most. Six fit after growing, while three more
        // would make nine.
        FastInfosetStringBuffer small(10, 100, 4, 8);
        small.appendCharacters(QStringLiteral("abcdef").constData(), 6);
        try {
            small.appendCharacters(QStringLiteral("ghi").constData(), 3);
            QFAIL("no exception");
        } catch (const FastInfosetMiscError &e) {
            QCOMPARE(e.message(), QStringLiteral("FastInfoset::ErrorCode: Maximum number of characters is reached."));
        }
        // The append that failed must leave no entry behind.
        QCOMPARE(small.size(), 1);
    }

    // Chunks written before every growth of a large buffer read back unchanged, through both
    // ways of appending, and from a buffer that takes this one as its read-only part.
    void stringBufferGrowingLarge()
    {
        FastInfosetStringBuffer buffer(10, 2147483647, 512, 2147483647);
        // A chunk can be made again from its number, so the later checks need no stored copies.
        // The length changes with `i`, so growth sets in at varying positions.
        auto chunk = [](int i) {
            return QString(500 + i % 300, QChar(u'a' + i % 26)) + QString::number(i) + QChar(0x4E00 + i % 50);
        };
        // These three follow the expected growth in parallel with the buffer, for its characters
        // and for its table of entries.
        int position = 0;
        int length = 512;
        int allocated = 10;
        for (int i = 0; i < 3000; ++i) {
            const QString text = chunk(i);
            const int n = int(text.size());
            // The comparison includes equality: characters that would exactly fill the buffer make
            // it grow as well.
            if (position + n >= length)
                length = (position + n) * 3 / 2 + 1;
            if (i == allocated)
                allocated = allocated * 3 / 2 + 1;
            if (i % 2) {
                buffer.appendCharacters(text.constData(), n);
            } else {
                // The order matters: reserving can move the characters, so the write pointer is
                // fetched after it, and appendLength() then makes an entry of what was written.
                buffer.reserveCharacters(n);
                std::copy(text.constBegin(), text.constEnd(), buffer.writePointer());
                buffer.appendLength(n);
            }
            position += n;
            QCOMPARE(buffer.characterBufferLength(), length);
        }
        QCOMPARE(buffer.characterPosition(), position);
        QCOMPARE(buffer.allocatedLength(), allocated);
        // Makes sure that the run really got to a large buffer; 3000 chunks of at least 500
        // characters give over 1500000.
        QVERIFY(position > 1000000);
        for (int i = 0; i < 3000; ++i)
            QCOMPARE(buffer.viewAt(i), chunk(i));

        FastInfosetStringBuffer own(10, 2147483647, 512, 2147483647);
        // Entries and characters of the attached buffer come first, so the new buffer already
        // counts 3000 entries and has its own 512 characters after them.
        own.attachReadOnly(&buffer, true);
        QCOMPARE(own.size(), 3000);
        QCOMPARE(own.characterPosition(), position);
        QCOMPARE(own.characterBufferLength(), position + 512);
        const QString added = QStringLiteral("own chunk");
        own.appendCharacters(added.constData(), int(added.size()));
        // Index 3000 is the first own entry, directly after the attached ones 0 to 2999.
        QCOMPARE(own.viewAt(3000), added);
        QCOMPARE(own.viewAt(0), chunk(0));
        QCOMPARE(own.viewAt(2999), chunk(2999));
    }

    // A block made for a long string of which fewer characters were taken than reserved (UTF-8
    // octets give fewer characters) takes no string past the offsets an entry can name.
    void characterBlocksAfterALongString()
    {
        CharacterBlocks blocks;
        const int reserved = 3 << 20;
        // Of 3145728 reserved characters 1572864 are used, which leaves half of the block free
        // behind the long string.
        const int taken = (3 << 20) / 2;
        // reserve() hands out memory to write to, and take() afterwards makes an entry of the part
        // that was filled.
        std::fill_n(blocks.reserve(reserved), taken, QChar(u'x'));
        const CharacterBlocks::Entry longEntry = blocks.take(taken);
        QList<CharacterBlocks::Entry> small;
        for (int i = 0; i < 1000; ++i)
            small << blocks.add(QString::number(i));
        // The short strings added since must not have written over the long one.
        QCOMPARE(blocks.view(longEntry).size(), taken);
        QCOMPARE(blocks.view(longEntry).count(QChar(u'x')), taken);
        for (int i = 0; i < 1000; ++i)
            QCOMPARE(blocks.view(small.at(i)), QString::number(i));
    }

    // Blocks of every size class hold all their bytes, blocks for scattered lookups from 2 MiB up
    // start on a 2 MiB boundary, and a large block given back is handed out again for its size.
    void blockPool_data()
    {
        // Sizes lie below, on and above the limits: 128 KiB less 8 bytes, 128 KiB itself, and
        // sizes with 24 or 40 bytes over, which do not end on a page boundary.
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("scattered");
        QTest::newRow("small") << qint64(4096) << false;
        QTest::newRow("just under mapped") << qint64((128 << 10) - 8) << false;
        QTest::newRow("mapped, page multiple") << qint64(128 << 10) << false;
        QTest::newRow("mapped, odd size") << qint64((256 << 10) + 24) << false;
        QTest::newRow("pooled") << qint64(1 << 20) << false;
        QTest::newRow("huge, front to back") << qint64(4 << 20) << false;
        QTest::newRow("huge, scattered") << qint64(2 << 20) << true;
        QTest::newRow("huge, scattered, odd size") << qint64((3 << 20) + 40) << true;
    }
    void blockPool()
    {
        QFETCH(qint64, bytes);
        QFETCH(bool, scattered);
        auto *block = static_cast<unsigned char *>(BlockPool::allocate(size_t(bytes), scattered));
        QVERIFY(block);
        if (scattered)
            QCOMPARE(quintptr(block) % BlockPool::HugeBlock, quintptr(0));
        // Writes the whole block, so that one shorter than asked for would show.
        std::memset(block, 0xA5, size_t(bytes));
        QCOMPARE(block[0], 0xA5);
        QCOMPARE(block[bytes - 1], 0xA5);
        // Size and flag are passed as they were to allocate(), for the block returns to the pool
        // by them.
        BlockPool::release(block, size_t(bytes), scattered);
        auto *again = static_cast<unsigned char *>(BlockPool::allocate(size_t(bytes), scattered));
        // Nothing else was allocated in between, so the same address is expected from this size
        // on. For smaller blocks nothing is expected of the address.
        if (size_t(bytes) >= BlockPool::LargeEntryBlock)
            QCOMPARE(again, block);
        // A different pattern, so that the check cannot pass on bytes left from the first fill.
        std::memset(again, 0x5A, size_t(bytes));
        QCOMPARE(again[bytes - 1], 0x5A);
        BlockPool::release(again, size_t(bytes), scattered);
    }

    // Large character blocks are a little short of their round size; strings fill them to the
    // last character and go on in the next block unchanged.
    void characterBlocksFilledToTheEnd()
    {
        CharacterBlocks blocks;
        QList<CharacterBlocks::Entry> entries;
        const QString text = QStringLiteral("0123456789abcdef");
        qint64 total = 0;
        // Adds pieces until 5242880 characters are stored, over 600000 entries.
        for (int i = 0; total < (5 << 20); ++i) {
            // Lengths run from 1 to 16 and start over, so the pieces meet the end of a block with
            // different room left.
            const QStringView piece = QStringView(text).left(1 + i % 16);
            entries << blocks.add(piece);
            total += piece.size();
        }
        for (int i = 0; i < entries.size(); ++i)
            QCOMPARE(blocks.view(entries.at(i)), QStringView(text).left(1 + i % 16));
        // Confirms that several block ends were crossed; otherwise the comparison above would
        // prove little.
        QVERIFY(CharacterBlocks::blockOf(entries.last()) > 5);
    }

    void algorithmBuffer()
    {
        // Holds doubles of 8 octets, so 64 values take 512. The 65th value doubles the capacity to
        // 128.
        FastInfosetAlgorithmBuffer values(DoubleValues);
        for (int i = 0; i < 64; ++i)
            values.appendDouble(i);
        QCOMPARE(values.capacity(), 64);
        QCOMPARE(values.bytes().size(), 512);
        values.appendDouble(64);
        QCOMPARE(values.capacity(), 128);
        QCOMPARE(values.doubleAt(64), 64.0);
        // An int is not added to a buffer of doubles: the call returns the count of 65, which the
        // copy below confirms as unchanged.
        QCOMPARE(values.appendInt(1), 65);
        FastInfosetAlgorithmBuffer copy(values);
        QCOMPARE(copy.count(), 65);
        QCOMPARE(copy.doubleAt(10), 10.0);
        FastInfosetAlgorithmBuffer booleans(BooleanValues);
        QCOMPARE(booleans.appendBoolean(true), 1);
        // For a type that does not match, appendBoolean() returns the type of the buffer, not its
        // count as appendInt() does.
        QCOMPARE(values.appendBoolean(true), int(DoubleValues));
    }

    void prefixScopes()
    {
        FastInfosetPrefixVector prefixes(10, 100);
        // The xml prefix is bound from the start and needs no declaration, while an unknown prefix
        // gives an empty string.
        QCOMPARE(prefixes.namespaceForPrefix(QStringLiteral("xml")),
                QStringLiteral("http://www.w3.org/XML/1998/namespace"));
        QVERIFY(prefixes.namespaceForPrefix(QStringLiteral("p")).isEmpty());
        for (int i = 0; i < 4; ++i)
            prefixes.append(QStringLiteral("p") + QString::number(i));

        // The counter stands for the current element. It tells a prefix declared twice on one
        // element from one declared again further in.
        prefixes.declarationCounter = 5;
        // Declaring takes zero-based indexes, here prefix 3 and namespace 7, but
        // currentNamespaceIndex() takes and returns them plus one: 4 gives 8. That leaves 0 to
        // mean unbound.
        prefixes.declareScopeWithPrefix(QStringLiteral("p3"), QStringLiteral("urn:first"), 3, 7);
        QCOMPARE(prefixes.currentNamespaceIndex(4), 8);
        try {
            // The counter is still 5, so this is a second declaration of the same prefix on one
            // element.
            prefixes.declareScope(3, 2);
            QFAIL("no exception");
        } catch (const FastInfosetMiscError &e) {
            QCOMPARE(e.message(), QStringLiteral("FastInfoset::ErrorCode: Duplicate namespace attribute entry."));
        }
        // With a new counter value the same prefix may be declared again, and the inner binding
        // hides the outer one.
        prefixes.declarationCounter = 6;
        prefixes.declareScopeWithPrefix(QStringLiteral("p3"), QStringLiteral("urn:second"), 3, 9);
        QCOMPARE(prefixes.currentNamespaceIndex(4), 10);
        QCOMPARE(prefixes.namespaceForPrefix(QStringLiteral("p3")), QStringLiteral("urn:second"));
        // Closing the inner scope brings the outer binding back, in both directions of lookup.
        prefixes.closeScopeWithPrefix(3);
        QCOMPARE(prefixes.currentNamespaceIndex(4), 8);
        QCOMPARE(prefixes.namespaceForPrefix(QStringLiteral("p3")), QStringLiteral("urn:first"));
        QCOMPARE(prefixes.prefixForNamespace(QStringLiteral("urn:first")), QStringLiteral("p3"));

        // Restarts the counter at 1 but keeps the open binding, so prefix 3 can be declared again
        // at once.
        prefixes.resetDeclarationMarks();
        QCOMPARE(prefixes.declarationCounter, 1);
        prefixes.declareScope(3, 4);
        QCOMPARE(prefixes.currentNamespaceIndex(4), 5);
        // Scopes close in reverse order, and each by the call that matches its declaration, with
        // or without prefix. The final 0 shows that no binding is left, not even from the refused
        // declaration.
        prefixes.closeScope(3);
        prefixes.closeScopeWithPrefix(3);
        QCOMPARE(prefixes.currentNamespaceIndex(4), 0);
    }

    void characterClasses()
    {
        // The colon is allowed in a name but not in an NCName, where it would be taken for the
        // mark between prefix and local name.
        QVERIFY(XmlCharacterClasses::isNameStart(':'));
        QVERIFY(XmlCharacterClasses::isName(':'));
        QVERIFY(!XmlCharacterClasses::isNCNameStart(':'));
        QVERIFY(!XmlCharacterClasses::isNCName(':'));
        QVERIFY(XmlCharacterClasses::isNCNameStart('a'));
        // A hyphen may follow in a name but cannot begin one.
        QVERIFY(XmlCharacterClasses::isNCName('-'));
        QVERIFY(!XmlCharacterClasses::isNCNameStart('-'));
        // Characters beyond the 16-bit range are valid as content but do not count as name
        // characters here.
        QVERIFY(XmlCharacterClasses::isValid(0x10000));
        QVERIFY(XmlCharacterClasses::isContent(0x10000));
        QVERIFY(!XmlCharacterClasses::isName(0x10000));
        QVERIFY(XmlCharacterClasses::isInvalid(0xFFFE));
        // The bracket is valid yet outside the content class, and so is the line feed, so
        // isContent() cannot stand in for isValid().
        QVERIFY(XmlCharacterClasses::isValid(']'));
        QVERIFY(!XmlCharacterClasses::isContent(']'));
        QVERIFY(!XmlCharacterClasses::isContent('\n'));
        QVERIFY(XmlCharacterClasses::isSpace('\t'));
        QVERIFY(XmlCharacterClasses::isExtendedSpace(0x2028));
        QVERIFY(XmlCharacterClasses::isPublicId('-'));
        QVERIFY(!XmlCharacterClasses::isPublicId('<'));
        // 0xD83D - 0xD800 is 0x3D, times 0x400 is 0xF400; adding 0xDE00 - 0xDC00, which is 0x200,
        // and 0x10000 gives 0x1F600. The next two checks split it again.
        QCOMPARE(XmlCharacterClasses::codePoint(0xD83D, 0xDE00), 0x1F600u);
        QCOMPARE(XmlCharacterClasses::highSurrogate(0x1F600), 0xD83Du);
        QCOMPARE(XmlCharacterClasses::lowSurrogate(0x1F600), 0xDE00u);
    }
};

QTEST_MAIN(tst_FastInfosetContainers)
#include "tst_fastinfosetcontainers.moc"
