/*
 * Holds the SQL that sets up a new store, with the file name and format number that
 * Store::openDatabase() uses. Deleting a project cascades to its assets and on to their versions,
 * which works only while foreign keys are switched on. Attributes have no foreign key, as their
 * owner may be in any of three tables; triggers delete them instead, so an id shared between those
 * tables would take another row's attributes along. The trigger on versions also notes the lost
 * content in released_content, from which Store::removeReleasedContent() later picks the files
 * that no version names.
 */
#pragma once

namespace localcore {

// Store::openDatabase() looks for this name in the store's folder, and takes a missing or empty
// file for a new store. Under another name an existing store would look new, and be refused as
// damaged because it has content. A new SQLite file reports user_version 0, which makes
// openDatabase() run the script in one write transaction; its last statement sets 1, so a script
// that fails midway is rolled back and leaves 0. That 1 and kSchemaVersion have to change
// together: with only the constant raised to 2, a store just made would be refused at its next
// opening.
inline constexpr char kDatabaseName[] = "store.sqlite";

// Kept in the file as its user_version. A store of another version is refused.
inline constexpr int kSchemaVersion = 1;

// Times are milliseconds since 1970.
inline constexpr char kSchema[] = R"sql(
CREATE TABLE servers (
  url TEXT PRIMARY KEY,
  provider TEXT NOT NULL,
  guid TEXT NOT NULL DEFAULT '',
  visited INTEGER NOT NULL DEFAULT 0,
  nickname TEXT NOT NULL DEFAULT '');

INSERT INTO servers (url, provider, guid)
  VALUES ('morvane://localhost/', 'local', lower(hex(randomblob(16))));

CREATE TABLE users (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL UNIQUE,
  created INTEGER NOT NULL);

CREATE TABLE settings (
  user INTEGER NOT NULL REFERENCES users,
  section TEXT NOT NULL,
  key TEXT NOT NULL,
  value TEXT NOT NULL,
  changed INTEGER NOT NULL,
  PRIMARY KEY (user, section, key));

CREATE TABLE projects (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL UNIQUE,
  info TEXT NOT NULL,
  shared INTEGER NOT NULL,
  nickname TEXT NOT NULL DEFAULT '',
  root INTEGER NOT NULL);

CREATE TABLE assets (
  id INTEGER PRIMARY KEY,
  project INTEGER NOT NULL REFERENCES projects ON DELETE CASCADE,
  parent INTEGER REFERENCES assets ON DELETE CASCADE,  -- NULL for a project's root
  name TEXT NOT NULL,
  is_folder INTEGER NOT NULL,
  trash INTEGER NOT NULL DEFAULT 0,       -- the asset whose deletion put this one in the trash
  mime_type TEXT NOT NULL,
  alternates INTEGER NOT NULL DEFAULT 0,  -- equal for the files of one group
  preferred INTEGER NOT NULL DEFAULT 0,
  created INTEGER NOT NULL);

CREATE UNIQUE INDEX live_names ON assets (parent, name) WHERE trash = 0;
CREATE INDEX assets_by_parent ON assets (parent);
CREATE INDEX assets_by_project ON assets (project, trash);
CREATE INDEX assets_by_group ON assets (alternates) WHERE alternates <> 0;

CREATE TABLE versions (
  id INTEGER PRIMARY KEY,
  asset INTEGER NOT NULL REFERENCES assets ON DELETE CASCADE,
  number INTEGER NOT NULL,
  content TEXT NOT NULL,  -- SHA-256, the name of the content file
  size INTEGER NOT NULL,
  comment TEXT NOT NULL,
  user INTEGER NOT NULL REFERENCES users,
  created INTEGER NOT NULL,
  UNIQUE (asset, number));

CREATE INDEX versions_by_content ON versions (content);

-- Content that has lost a version, and is removed unless another one still has it.
CREATE TABLE released_content (content TEXT PRIMARY KEY);

CREATE TABLE xmp (
  asset INTEGER PRIMARY KEY REFERENCES assets ON DELETE CASCADE,
  data BLOB NOT NULL);

CREATE TABLE thumbnails (
  asset INTEGER PRIMARY KEY REFERENCES assets ON DELETE CASCADE,
  width INTEGER NOT NULL,
  height INTEGER NOT NULL,
  mime_type TEXT NOT NULL,
  data BLOB NOT NULL);

CREATE TABLE attributes (
  owner INTEGER NOT NULL,  -- a project, asset or version
  position INTEGER NOT NULL,
  space TEXT NOT NULL,
  name TEXT NOT NULL,
  type INTEGER NOT NULL,
  value BLOB NOT NULL,
  PRIMARY KEY (owner, position));

CREATE TRIGGER project_deleted AFTER DELETE ON projects BEGIN
  DELETE FROM attributes WHERE owner = old.id;
END;

CREATE TRIGGER asset_deleted AFTER DELETE ON assets BEGIN
  DELETE FROM attributes WHERE owner = old.id;
END;

CREATE TRIGGER version_deleted AFTER DELETE ON versions BEGIN
  DELETE FROM attributes WHERE owner = old.id;
  INSERT INTO released_content VALUES (old.content) ON CONFLICT DO NOTHING;
END;

CREATE TABLE locks (
  asset INTEGER PRIMARY KEY REFERENCES assets ON DELETE CASCADE,
  user INTEGER NOT NULL REFERENCES users,
  token TEXT NOT NULL,
  expires INTEGER NOT NULL);  -- 0 for never

CREATE TABLE mounts (
  id INTEGER PRIMARY KEY,
  project INTEGER NOT NULL REFERENCES projects ON DELETE CASCADE,
  user INTEGER NOT NULL REFERENCES users,
  path TEXT NOT NULL,
  UNIQUE (project, user));

-- What a working file was when it last agreed with a version.
CREATE TABLE replicas (
  asset INTEGER NOT NULL REFERENCES assets ON DELETE CASCADE,
  mount INTEGER NOT NULL REFERENCES mounts ON DELETE CASCADE,
  path TEXT NOT NULL,   -- lags behind the asset's when another user has moved it
  number INTEGER NOT NULL,
  content TEXT NOT NULL,
  size INTEGER NOT NULL,
  stamp TEXT NOT NULL,  -- size, times and inode; empty when they prove nothing
  PRIMARY KEY (asset, mount),
  UNIQUE (mount, path));

CREATE TABLE collections (
  id INTEGER PRIMARY KEY,
  project INTEGER NOT NULL REFERENCES projects ON DELETE CASCADE,
  parent INTEGER REFERENCES collections ON DELETE CASCADE,
  name TEXT NOT NULL);

CREATE TABLE members (
  collection INTEGER NOT NULL REFERENCES collections ON DELETE CASCADE,
  asset INTEGER NOT NULL REFERENCES assets ON DELETE CASCADE,
  UNIQUE (asset, collection));

PRAGMA user_version = 1;
)sql";

}  // namespace localcore
