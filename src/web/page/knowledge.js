// The knowledge browser in a box over the teach dialog: the session answers
// the rows, their count and the texts; the page draws only the rows in
// view, moves the current row with the keyboard, opens the editor on it,
// downloads the rows shown as a pack and imports one from the computer.

import {downloadText} from './history.js';

const $ = (id) => document.getElementById(id);
const ROW_HEIGHT = 24;  // as .browser-row in rixam.css
const PACK_OUT = '/tmp/KNOWLEDGE.RIX';
const PACK_IN = '/tmp/IMPORTED.RIX';

const browser = {
    call: null,      // runs work on the session in its turn
    fs: null,        // the module's file system
    runDialog: null,
    editEntry: null, // runs the editor's box over the session's answer to browserEdit
    texts: null,     // the windows' texts
    rows: 0,
    current: -1,
    drawn: 0,        // draws asked for, so that a late answer draws nothing
};

function cells(row, values, index) {
    row.replaceChildren();
    values.forEach((value, column) => {
        const cell = document.createElement('div');
        cell.setAttribute('role', index < 0 ? 'columnheader' : 'gridcell');
        cell.textContent = value;
        row.append(cell);
    });
}

function showState(answer) {
    browser.rows = answer.rows;
    $('browser-status').textContent = answer.status;
    $('browser-grid').setAttribute('aria-rowcount', String(answer.rows + 1));
    $('browser-spacer').style.height = `${answer.rows * ROW_HEIGHT}px`;
    if (browser.current >= browser.rows) {
        browser.current = browser.rows - 1;
    }
    if (browser.current < 0 && browser.rows > 0) {
        browser.current = 0;
    }
}

// Asks the session for the rows in view and draws them.
async function drawRows() {
    const scroller = $('browser-scroller');
    const first = Math.floor(scroller.scrollTop / ROW_HEIGHT);
    const count = Math.ceil(scroller.clientHeight / ROW_HEIGHT) + 1;
    const ticket = ++browser.drawn;
    const rows = await browser.call((s) => s.browserRows(first, count));
    if (ticket !== browser.drawn) {
        return;
    }
    const drawn = [$('browser-spacer')];
    rows.forEach((values, offset) => {
        const index = first + offset;
        const row = document.createElement('div');
        row.className = 'browser-row';
        row.id = `browser-row-${index}`;
        row.setAttribute('role', 'row');
        row.setAttribute('aria-rowindex', String(index + 2));
        row.setAttribute('aria-selected', String(index === browser.current));
        row.style.top = `${index * ROW_HEIGHT}px`;
        row.dataset.row = String(index);
        cells(row, values, index);
        drawn.push(row);
    });
    scroller.replaceChildren(...drawn);
    const grid = $('browser-grid');
    if (browser.current >= first && browser.current < first + rows.length) {
        grid.setAttribute('aria-activedescendant', `browser-row-${browser.current}`);
    } else {
        grid.removeAttribute('aria-activedescendant');
    }
}

// Makes `row` the current one and scrolls it into view.
function choose(row) {
    if (browser.rows === 0) {
        return;
    }
    browser.current = Math.max(0, Math.min(browser.rows - 1, row));
    const scroller = $('browser-scroller');
    const top = browser.current * ROW_HEIGHT;
    if (top < scroller.scrollTop) {
        scroller.scrollTop = top;
    } else if (top + ROW_HEIGHT > scroller.scrollTop + scroller.clientHeight) {
        scroller.scrollTop = top + ROW_HEIGHT - scroller.clientHeight;
    }
    drawRows();
}

async function search() {
    const answer = await browser.call((s) => s.browserSearch($('browser-search').value));
    browser.current = answer.rows > 0 ? 0 : -1;
    showState(answer);
    $('browser-scroller').scrollTop = 0;
    await drawRows();
}

async function refresh(answer) {
    showState(answer);
    await drawRows();
}

async function editCurrent() {
    if (browser.current < 0) {
        return;
    }
    const row = browser.current;
    await browser.editEntry(await browser.call((s) => s.browserEdit(row)));
    await refresh(await browser.call((s) => s.browserReload()));
    $('browser-grid').focus();
}

async function exportShown() {
    const answer = await browser.call((s) => s.browserExport(PACK_OUT));
    if (!answer.done) {
        return;
    }
    const bytes = browser.fs.readFile(PACK_OUT);
    browser.fs.unlink(PACK_OUT);
    downloadText(bytes, browser.texts.packFileName, 'application/octet-stream');
    $('browser-status').textContent = answer.message;
}

async function importChosen() {
    const input = $('browser-file');
    const file = input.files && input.files[0];
    input.value = '';
    if (!file) {
        return;
    }
    browser.fs.writeFile(PACK_IN, new Uint8Array(await file.arrayBuffer()));
    const choice = $('browser-duplicates').selectedIndex;
    const answer = await browser.call((s) => s.browserImport(PACK_IN, choice));
    try {
        browser.fs.unlink(PACK_IN);
    } catch (error) {
        console.warn('pack:', error);
    }
    await refresh(answer);
    $('browser-import').focus();
}

function keyOnGrid(event) {
    const page = Math.max(1, Math.floor($('browser-scroller').clientHeight / ROW_HEIGHT) - 1);
    const moves = {ArrowDown: 1, ArrowUp: -1, PageDown: page, PageUp: -page};
    if (event.key in moves) {
        choose(browser.current + moves[event.key]);
    } else if (event.key === 'Home') {
        choose(0);
    } else if (event.key === 'End') {
        choose(browser.rows - 1);
    } else if (event.key === 'Enter') {
        editCurrent();
    } else {
        return;
    }
    event.preventDefault();
}

// Opens the browser; returns when it is closed.
export async function openKnowledgeBrowser() {
    const opened = await browser.call((s) => s.browserOpen());
    $('browser-title').textContent = opened.title;
    cells($('browser-columns'), opened.columns, -1);
    const choices = $('browser-duplicates');
    choices.replaceChildren(...opened.choices.map((text) => {
        const option = document.createElement('option');
        option.textContent = text;
        return option;
    }));
    $('browser-search').value = '';
    browser.current = -1;
    const dialog = $('browser-box');
    const shown = browser.runDialog(dialog, 'close', $('browser-search'));
    $('browser-scroller').scrollTop = 0;
    await refresh(opened);
    await shown;
    await browser.call((s) => s.browserClose());
}

// `call` runs work on the session in its turn, `fs` is the module's file
// system; `runDialog` shows a box modally; `editEntry` runs the editor's
// box over an entry the session has opened; `texts` are the windows' texts.
export function setUpKnowledgeBrowser({call, fs, runDialog, editEntry, texts}) {
    Object.assign(browser, {call, fs, runDialog, editEntry, texts});
    $('browser-search').addEventListener('input', search);
    $('browser-search').addEventListener('keydown', (event) => {
        if (event.key === 'ArrowDown' || event.key === 'Enter') {
            event.preventDefault();
            $('browser-grid').focus();
        }
    });
    $('browser-grid').addEventListener('keydown', keyOnGrid);
    $('browser-scroller').addEventListener('scroll', drawRows);
    $('browser-scroller').addEventListener('click', (event) => {
        const row = event.target.closest('[data-row]');
        if (row) {
            choose(Number(row.dataset.row));
            $('browser-grid').focus();
        }
    });
    $('browser-scroller').addEventListener('dblclick', (event) => {
        if (event.target.closest('[data-row]')) {
            editCurrent();
        }
    });
    $('browser-edit').addEventListener('click', editCurrent);
    $('browser-export').addEventListener('click', exportShown);
    $('browser-import').addEventListener('click', () => $('browser-file').click());
    $('browser-file').addEventListener('change', importChosen);
    $('browser-close').addEventListener('click', () => $('browser-box').close('close'));
}
