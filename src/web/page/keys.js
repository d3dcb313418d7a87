// The windows' keys as the texts name them, "Ctrl+H": a letter's key with
// the modifiers before it.

const modifiersOf = (keys) => keys.split('+').slice(0, -1);
const letterOf = (keys) => keys.split('+').pop();

// Whether the key `event` presses is `keys`.
export function presses(event, keys) {
    const modifiers = modifiersOf(keys);
    return event.code === `Key${letterOf(keys)}` && !event.metaKey && event.ctrlKey === modifiers.includes('Ctrl')
        && event.altKey === modifiers.includes('Alt');
}

// `keys` as aria-keyshortcuts names them: "Control+H".
export function ariaKeys(keys) {
    return [...modifiersOf(keys).map((modifier) => (modifier === 'Ctrl' ? 'Control' : modifier)), letterOf(keys)]
        .join('+');
}
