#!/usr/bin/env python3
"""Writes the open-fault table of stylegallery_tables.h from the findings files the gallery
leaves beside its contact sheets (build/gallery/*.txt): one row per widget, state, check and
subject, for the configurations where it shows.  Usage: make_open_faults.py <gallery dir>"""
import collections, glob, os, re, sys

gallery = sys.argv[1]
rx = re.compile(r'^(?P<cfg>[^:]+)-dpr(?P<dpr>\d): (?P<check>\w+) (?P<widget>.+?) \[(?P<state>[^\]]+)\] '
                r'(?P<kind>text|part) "(?P<subj>.*)": (?P<detail>.*)$')
family = lambda c: c.split('-')[0]
configs = collections.defaultdict(set)
groups = collections.defaultdict(set)
for path in glob.glob(os.path.join(gallery, '*.txt')):
    cfg, dpr = os.path.basename(path)[:-4].rsplit('-dpr', 1)
    configs[family(cfg)].add((cfg, dpr))
    for line in open(path, encoding='utf-8'):
        m = rx.match(line.rstrip('\n'))
        if m:
            g = m.groupdict()
            groups[(family(g['cfg']), g['widget'], g['state'], g['check'], g['subj'])].add((g['cfg'], g['dpr']))

def esc(s):
    return re.sub(r'([\\.^$|?*+()\[\]{}])', r'\\\1', s)

def library(f, w):
    if w.startswith('Ribbon'):
        return 'the ribbon review'
    if w.startswith('Chart'):
        return 'the charts review'
    if w.startswith('Grid'):
        return 'the grid review'
    return {'Common': 'the common style', 'WindowsUI': 'the design-styles review', 'Microsoft365': 'the design-styles review',
            'FluentColorized': 'the design-styles review'}.get(f, 'the painted-styles review')

def dprs(d):
    return '[12]' if len(d) == 2 else next(iter(d))

def compress(f, found):
    """Configurations as patterns: a theme whose every accent shows the finding alike is one pattern."""
    by = collections.defaultdict(set)
    for c, d in found:
        by[c].add(d)
    themes = collections.defaultdict(set)
    for c, _ in configs[f]:
        if c.count('-') == 2:
            themes[c.rsplit('-', 1)[0]].add(c)
    parts, done = [], set()
    for t, members in sorted(themes.items()):
        kinds = {frozenset(by.get(c, ())) for c in members}
        if len(kinds) == 1 and next(iter(kinds)):
            parts.append(esc(t) + '-.*-dpr' + dprs(next(iter(kinds))))
            done |= members
    parts += [esc(c) + '-dpr' + dprs(d) for c, d in sorted(by.items()) if c not in done]
    return parts

what = {'contrast': 'text below 3:1', 'clipped': 'text cut by its widget', 'ink': 'part not drawn',
        'differs': 'state looks like another', 'crash': 'case could not be shown'}
for key in sorted(groups):
    f, w, st, ch, sub = key
    found = groups[key]
    if found == configs[f]:
        cfg = esc(f) + ('' if f == 'Common' else '-.*') + '-dpr[12]'
    else:
        cfg = '(' + '|'.join(compress(f, found)) + ')'
    pattern = cfg + r'\|' + esc(w) + r'\|' + esc(st) + r'\|' + ch + r'\|' + esc(sub)
    reason = '%s: %s %s, %s "%s" (%s)' % (f, w, st, what[ch], sub, library(f, w))
    q = lambda s: s.replace('\\', '\\\\').replace('"', '\\"')
    print('    {"%s",\n        "%s"},' % (q(pattern), q(reason)))
