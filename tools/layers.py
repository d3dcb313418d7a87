#!/usr/bin/env python3
"""Checks that each library of src/ includes only the layers below it.

    tools/layers.py [SOURCE_DIR]

core is plain C++ over the standard library; presentation sits on core and
uses no toolkit; the desktop program, the page and the console sit on
presentation and never on each other. Prints every include that crosses a
line it may not cross and exits 1 if there is one.
"""
import pathlib
import re
import sys

# What each layer may include, itself apart.
ALLOWED = {
    'core': set(),
    'speech': {'core'},
    'presentation': {'core'},
    'cli': {'core', 'presentation', 'speech'},
    'gui': {'core', 'presentation', 'speech'},
    'web': {'core', 'presentation'},
}

# System headers a layer may not use: a toolkit, the browser's runtime or
# the speech library belong to the layers that wrap them.
FORBIDDEN_SYSTEM = {
    'core': [r'^Q', r'^emscripten', r'^espeak'],
    'presentation': [r'^Q', r'^emscripten', r'^espeak'],
    'speech': [r'^Q', r'^emscripten'],
    'cli': [r'^Q', r'^emscripten'],
    'web': [r'^Q', r'^espeak'],
    'gui': [r'^emscripten'],
}

# Headers written into the build tree; they belong to no layer.
GENERATED = {'rixam/Version.h'}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)


def main():
    source = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent / 'src')
    by_name = {}
    for header in source.rglob('*.h'):
        by_name.setdefault(header.name, set()).add(header)

    def layer_of(path):
        return path.relative_to(source).parts[0]

    def resolve(including, name):
        near = including.parent / name
        if near.is_file():
            return near
        for layer in ALLOWED:
            candidate = source / layer / name
            if candidate.is_file():
                return candidate
        found = by_name.get(pathlib.Path(name).name, set())
        matching = [f for f in found if f.as_posix().endswith('/' + name)]
        return matching[0] if len(matching) == 1 else None

    faults = []
    for file in sorted(source.rglob('*')):
        if file.suffix not in ('.h', '.cpp') or layer_of(file) not in ALLOWED:
            continue
        layer = layer_of(file)
        text = file.read_text(encoding='utf-8')
        for quote, name in INCLUDE.findall(text):
            where = f'{file.relative_to(source)}: {name}'
            if quote == '<':
                if any(re.match(pattern, name) for pattern in FORBIDDEN_SYSTEM[layer]):
                    faults.append(f'{where}: {layer} may not use <{name}>')
                continue
            if name in GENERATED:
                continue
            target = resolve(file, name)
            if target is None:
                faults.append(f'{where}: no such header under {source}')
                continue
            other = layer_of(target)
            if other != layer and other not in ALLOWED[layer]:
                faults.append(f'{where}: {layer} may not include {other}')
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f'layers: every include of {source} stays within its layer')
    return 0


if __name__ == '__main__':
    sys.exit(main())
