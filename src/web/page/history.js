// The conversation's history in a panel beside the conversation window: the
// lines come from the session, the panel draws them, follows the
// conversation while it is open, finds text, copies and downloads the texts
// the session writes.

import {presses} from './keys.js';

const $ = (id) => document.getElementById(id);

const panel = {
    open: false,
    generation: -1,  // the history's start the panel shows
    count: 0,        // lines drawn
    match: null,     // {line, column, length} of the match shown
    call: null,      // runs work on the session in its turn
    texts: null,
};

function lineElement(text) {
    const row = document.createElement('div');
    row.className = 'history-line';
    row.textContent = text;
    return row;
}

// Draws what the history holds beyond what the panel shows; the view stays
// at its end while it is there.
function draw(answer) {
    const view = $('history-text');
    const atEnd = view.scrollTop + view.clientHeight >= view.scrollHeight - 2;
    if (answer.from === 0) {
        view.replaceChildren();
        panel.match = null;
    }
    const rows = document.createDocumentFragment();
    for (const line of answer.lines) {
        rows.append(lineElement(line));
    }
    view.append(rows);
    panel.generation = answer.generation;
    panel.count = answer.from + answer.lines.length;
    view.dataset.lines = String(panel.count);
    if (atEnd || answer.from === 0) {
        view.scrollTop = view.scrollHeight;
    }
}

// Called with the session after each of its calls while the panel is open.
export function followHistory(session) {
    if (panel.open) {
        draw(session.historyLines(panel.generation, panel.count));
    }
}

function showMatch() {
    const view = $('history-text');
    const marked = view.querySelector('mark');
    if (marked) {
        const row = marked.parentElement;
        row.textContent = row.textContent;
    }
    $('history-status').textContent = '';
    if (!panel.match) {
        return;
    }
    const row = view.children[panel.match.line];
    if (!row) {
        return;
    }
    const text = row.textContent;
    const {column, length} = panel.match;
    const mark = document.createElement('mark');
    mark.textContent = text.slice(column, column + length);
    row.replaceChildren(text.slice(0, column), mark, text.slice(column + length));
    mark.scrollIntoView({block: 'nearest'});
}

async function find(forward) {
    const query = $('history-find').value;
    const from = panel.match;
    const found = await panel.call((s) => s.historyFind(query, from ? from.line : -1, from ? from.column : 0,
                                                         from ? from.length : 0, forward));
    panel.match = found.found ? {line: found.line, column: found.column, length: found.length} : null;
    showMatch();
    if (!found.found && query !== '') {
        $('history-status').textContent = panel.texts.historyNotFound;
    }
}

// Downloads `text` (a string or bytes) as the file `name`.
export function downloadText(text, name, type) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([text], {type}));
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

async function copy() {
    const selected = window.getSelection();
    const inPanel = selected && !selected.isCollapsed && $('history-text').contains(selected.anchorNode);
    const text = inPanel ? selected.toString() : await panel.call((s) => s.historyText());
    try {
        await navigator.clipboard.writeText(text);
        $('history-status').textContent = '';
    } catch (error) {
        console.warn('clipboard:', error);
    }
    $('history-text').dataset.copied = text;
}

export async function openHistory() {
    if (panel.open) {
        $('history-find').focus();
        return;
    }
    panel.open = true;
    panel.generation = -1;
    panel.count = 0;
    $('history').hidden = false;
    await panel.call((s) => followHistory(s));
    $('history-find').focus();
}

export function closeHistory() {
    if (!panel.open) {
        return;
    }
    panel.open = false;
    $('history').hidden = true;
    $('history-text').replaceChildren();
    $('history-button').focus();
}

// `call` runs work on the session in its turn; `texts` holds the window texts.
export function setUpHistory(call, texts) {
    panel.call = call;
    panel.texts = texts;
    $('history-button').addEventListener('click', openHistory);
    $('history-close').addEventListener('click', closeHistory);
    $('history-next').addEventListener('click', () => find(true));
    $('history-previous').addEventListener('click', () => find(false));
    $('history-copy').addEventListener('click', copy);
    $('history-save-text').addEventListener('click', async () => {
        downloadText(await call((s) => s.historyText()), texts.historyTextFileName, 'text/plain;charset=utf-8');
    });
    $('history-save-html').addEventListener('click', async () => {
        downloadText(await call((s) => s.historyHtml()), texts.historyHtmlFileName, 'text/html;charset=utf-8');
    });
    $('history-find').addEventListener('input', () => {
        panel.match = null;
        showMatch();
    });
    $('history-find').addEventListener('keydown', (event) => {
        if (event.key === 'Enter' && !event.isComposing) {
            event.preventDefault();
            find(!event.shiftKey);
        }
    });
    $('history').addEventListener('keydown', (event) => {
        if (event.key === 'Escape') {
            event.preventDefault();
            closeHistory();
        } else if (event.key === 'F3') {
            event.preventDefault();
            find(!event.shiftKey);
        }
    });
    // The key opens the panel wherever the focus is, while the conversation
    // window shows and no box is open.
    document.addEventListener('keydown', (event) => {
        if (presses(event, texts.historyOpenKey)
            && !$('conversation').hidden && !document.querySelector('dialog[open]')) {
            event.preventDefault();
            openHistory();
        }
    });
}
