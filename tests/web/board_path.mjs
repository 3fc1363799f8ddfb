// Finds a pair the player could join from a state dump: same fruit, a path of at most three
// straight segments through empty cells. Written apart from the game's own search on purpose.

// Cells reachable from (x0, y0) with at most `turns` turns, as a set of "x,y".
function reach(free, w, h, x0, y0, tx, ty) {
  const dirs = [[1, 0], [-1, 0], [0, 1], [0, -1]];
  const best = new Map([[`${x0},${y0},-1`, 0]]);
  const queue = [[x0, y0, -1, 0]];
  while (queue.length) {
    const [x, y, d, turns] = queue.shift();
    for (let nd = 0; nd < 4; ++nd) {
      const t = d < 0 || d === nd ? turns : turns + 1;
      if (t > 2) continue;
      let nx = x + dirs[nd][0], ny = y + dirs[nd][1];
      while (nx >= 0 && ny >= 0 && nx < w && ny < h) {
        if (nx === tx && ny === ty) return true;
        if (!free(nx, ny)) break;
        const key = `${nx},${ny},${nd}`;
        if (!best.has(key) || best.get(key) > t) {
          best.set(key, t);
          queue.push([nx, ny, nd, t]);
        }
        nx += dirs[nd][0];
        ny += dirs[nd][1];
      }
    }
  }
  return false;
}

// [tileA, tileB] of the dump's tappables, or null when no pair can be joined.
export function joinablePair(state) {
  const idx = state.board.childCubeObjIdx, type = state.board.childCubeObjType;
  const h = idx.length, w = h ? idx[0].length : 0;
  const tiles = new Map();
  for (const t of state.tappable) {
    const m = /^MJ:(\d+):(\d+):(\d+)$/.exec(t.name);
    if (t.kind === "tile" && m) tiles.set(`${m[2]},${m[3]}`, t);
  }
  const free = (x, y) => idx[y][x] < 0;
  const cells = [...tiles.keys()].map((k) => k.split(",").map(Number));
  for (let i = 0; i < cells.length; ++i)
    for (let j = i + 1; j < cells.length; ++j) {
      const [ax, ay] = cells[i], [bx, by] = cells[j];
      if (type[ay][ax] !== type[by][bx]) continue;
      if (reach(free, w, h, ax, ay, bx, by)) return [tiles.get(`${ax},${ay}`), tiles.get(`${bx},${by}`)];
    }
  return null;
}
