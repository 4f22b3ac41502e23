-- Accounting inconsistencies belong to the connection whose posting was refused: its screen lists
-- and clears its own, never another workstation's (another company's, perhaps).
--
-- They no longer wait in a table of their own: PostgreSQL has no autonomous transactions, so rows
-- written by the refusing routine went away with the rollback of the refused statement. The
-- routine now hands them out in the refusal itself (see PKG_INCONSISTENCIA_CONTABIL) and the
-- module records them after the rollback.
ALTER TABLE zelta_fis.inconsistencia_contabilizacao
  ADD COLUMN sessao text NOT NULL DEFAULT zelta.id_sessao();
CREATE INDEX inconsistencia_contabilizacao_sessao_ix ON zelta_fis.inconsistencia_contabilizacao (sessao);

-- Also against a reader's own functions and a statement without the condition.
ALTER TABLE zelta_fis.inconsistencia_contabilizacao ENABLE ROW LEVEL SECURITY;
CREATE POLICY inconsistencia_da_sessao ON zelta_fis.inconsistencia_contabilizacao
  TO zelta_user
  USING (sessao = zelta.id_sessao())
  WITH CHECK (sessao = zelta.id_sessao());

DROP FUNCTION IF EXISTS zelta_fis.pkg_inconsistencia_contabil__grava_inconsistencia();
DROP FUNCTION IF EXISTS zelta_fis.pkg_inconsistencia_contabil__registrar(numeric, timestamp, text, text, text, text);
DROP TABLE zelta_fis.inconsistencia_contabil_pendente;
DROP SEQUENCE IF EXISTS zelta_fis.sq_inconsistencia_pendente;
