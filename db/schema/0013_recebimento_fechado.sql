-- A closed receipt stays closed, whoever writes. Every row that belongs to an order's receipt —
-- the receipts, their items, pens, item weighings and kill lots, the truck weighings, the
-- receiving columns of the order and of its slaughter lots, the producer invoices with their
-- items and certificates, the document checks — is refused INSERT, UPDATE and DELETE while the
-- order's receipt is closed (its receipts carry the closing stamp, as the screens read it) or its
-- producer settlement is closed. A screen that read the order open before another workstation
-- closed it cannot store anything under it any more.
--
-- Who passes: the closing and reopening routine and the suite's other definer routines, which run
-- as the tables' owner, and the administrator himself. A workstation login, which works only
-- through the module's role, never does. An update that changes nothing is no change and passes,
-- so that a screen saving a record it only looked at is not refused.
--
-- The refusal's text is the sentence the screens show ("Operação não permitida! …"), with
-- SQLSTATE ZF001 (receipt closed) or ZF002 (settlement closed).

-- The state of an order's receipt: 'F' closed, 'A' settlement closed, null open (or no order).
-- Read with the owner's rights, whatever the caller may read.
CREATE OR REPLACE FUNCTION zelta_pec.situacao_recebimento_ordem(p_id_ordem_compra_gado numeric)
  RETURNS text
  LANGUAGE sql STABLE SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
  SELECT CASE
           WHEN EXISTS (SELECT 1 FROM zelta_pec.recebimento_gado r
                         WHERE r.id_ordem_compra_gado = p_id_ordem_compra_gado AND r.data_fechamento IS NOT NULL)
             THEN 'F'
           WHEN EXISTS (SELECT 1 FROM zelta_pec.acerto a
                         WHERE a.id_ordem_compra_gado = p_id_ordem_compra_gado
                           AND a.encerrado = 1 AND coalesce(a.cancelado, 0) <> 1)
             THEN 'A'
         END
$$;

-- The order a row belongs to, by the column that leads to it: 'ordem' (the row names its order),
-- 'recebimento' (a receipt), 'item' (a receipt item) or 'nota' (a producer invoice).
CREATE OR REPLACE FUNCTION zelta_pec.ordem_do_registro(p_caminho text, p_linha jsonb)
  RETURNS numeric
  LANGUAGE plpgsql STABLE SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_ordem numeric;
BEGIN
  CASE p_caminho
    WHEN 'ordem' THEN
      v_ordem := (p_linha->>'id_ordem_compra_gado')::numeric;
    WHEN 'recebimento' THEN
      SELECT r.id_ordem_compra_gado INTO v_ordem FROM zelta_pec.recebimento_gado r
       WHERE r.id_recebimento_gado = (p_linha->>'id_recebimento_gado')::numeric;
    WHEN 'item' THEN
      SELECT r.id_ordem_compra_gado INTO v_ordem
        FROM zelta_pec.item_recebimento_gado i
        JOIN zelta_pec.recebimento_gado r ON r.id_recebimento_gado = i.id_recebimento_gado
       WHERE i.id_item_recebimento_gado = (p_linha->>'id_item_recebimento_gado')::numeric;
    WHEN 'nota' THEN
      SELECT n.id_ordem_compra_gado INTO v_ordem FROM zelta_pec.nota_fiscal_produtor n
       WHERE n.id_nota_fiscal_produtor = (p_linha->>'id_nota_fiscal_produtor')::numeric;
    ELSE
      RAISE EXCEPTION 'caminho desconhecido: %', p_caminho;
  END CASE;
  RETURN v_ordem;
END;
$$;

-- Holds the order's row against a close until the writer's transaction ends. The close locks the
-- order FOR UPDATE before it stamps the receipts, so a writer that checked the order open cannot
-- commit its row after a close that did not see it, and a writer that comes while a close is
-- running waits for it and then reads the order closed. KEY SHARE does not block the ordinary
-- updates of the order, nor other writers. Locking needs a right on the order the module's role
-- does not have, hence the owner's rights.
CREATE OR REPLACE FUNCTION zelta_pec.trava_ordem_contra_fechamento(p_id_ordem_compra_gado numeric)
  RETURNS void
  LANGUAGE plpgsql VOLATILE SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  PERFORM 1 FROM zelta_pec.ordem_compra_gado o
   WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado
     FOR KEY SHARE;
END;
$$;

-- Raises the refusal when the order's receipt (or settlement) is closed; the order stays so
-- until the caller's transaction ends.
CREATE OR REPLACE FUNCTION zelta_pec.exige_recebimento_aberto(p_id_ordem_compra_gado numeric)
  RETURNS void
  LANGUAGE plpgsql VOLATILE
AS $$
BEGIN
  PERFORM zelta_pec.trava_ordem_contra_fechamento(p_id_ordem_compra_gado);
  CASE zelta_pec.situacao_recebimento_ordem(p_id_ordem_compra_gado)
    WHEN 'F' THEN
      RAISE EXCEPTION USING ERRCODE = 'ZF001',
        MESSAGE = 'Operação não permitida! O Recebimento Gado desta Ordem de Compra está fechado.';
    WHEN 'A' THEN
      RAISE EXCEPTION USING ERRCODE = 'ZF002',
        MESSAGE = 'Operação não permitida! O Acerto do Pecuarista desta Ordem de Compra está encerrado.';
    ELSE
      NULL;
  END CASE;
END;
$$;

-- The guard itself (runs with the writer's rights, so that it sees who writes). TG_ARGV[0] is the
-- way from the row to its order (see ordem_do_registro). Both the row as it was and as it
-- becomes are checked: a row cannot be moved out of, or into, a closed order.
CREATE OR REPLACE FUNCTION zelta_pec.recebimento_fechado__guarda()
  RETURNS trigger
  LANGUAGE plpgsql
AS $$
BEGIN
  IF pg_has_role(current_user, (SELECT c.relowner FROM pg_catalog.pg_class c WHERE c.oid = TG_RELID), 'USAGE') THEN
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  IF TG_OP = 'UPDATE' THEN
    IF NEW IS NOT DISTINCT FROM OLD THEN
      RETURN NEW;
    END IF;
  END IF;
  IF TG_OP IN ('UPDATE', 'DELETE') THEN
    PERFORM zelta_pec.exige_recebimento_aberto(zelta_pec.ordem_do_registro(TG_ARGV[0], to_jsonb(OLD)));
  END IF;
  IF TG_OP IN ('UPDATE', 'INSERT') THEN
    PERFORM zelta_pec.exige_recebimento_aberto(zelta_pec.ordem_do_registro(TG_ARGV[0], to_jsonb(NEW)));
  END IF;
  RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END;
$$;

CREATE TRIGGER guarda_recebimento_fechado BEFORE INSERT OR UPDATE OR DELETE ON zelta_pec.recebimento_gado
  FOR EACH ROW EXECUTE FUNCTION zelta_pec.recebimento_fechado__guarda('ordem');
CREATE TRIGGER guarda_recebimento_fechado BEFORE INSERT OR UPDATE OR DELETE ON zelta_pec.pesagem_gado
  FOR EACH ROW EXECUTE FUNCTION zelta_pec.recebimento_fechado__guarda('ordem');
CREATE TRIGGER guarda_recebimento_fechado BEFORE INSERT OR UPDATE OR DELETE ON zelta_pec.nota_fiscal_produtor
  FOR EACH ROW EXECUTE FUNCTION zelta_pec.recebimento_fechado__guarda('ordem');
CREATE TRIGGER guarda_recebimento_fechado BEFORE INSERT OR UPDATE OR DELETE ON zelta_pec.recebimento_gado_assinatura
  FOR EACH ROW EXECUTE FUNCTION zelta_pec.recebimento_fechado__guarda('ordem');
CREATE TRIGGER guarda_recebimento_fechado BEFORE INSERT OR UPDATE OR DELETE ON zelta_pec.item_recebimento_gado
  FOR EACH ROW EXECUTE FUNCTION zelta_pec.recebimento_fechado__guarda('recebimento');
CREATE TRIGGER guarda_recebimento_fechado BEFORE INSERT OR UPDATE OR DELETE ON zelta_pec.lote_abate_curral
  FOR EACH ROW EXECUTE FUNCTION zelta_pec.recebimento_fechado__guarda('item');
CREATE TRIGGER guarda_recebimento_fechado BEFORE INSERT OR UPDATE OR DELETE ON zelta_pec.lote_abate_pesagem
  FOR EACH ROW EXECUTE FUNCTION zelta_pec.recebimento_fechado__guarda('item');
CREATE TRIGGER guarda_recebimento_fechado BEFORE INSERT OR UPDATE OR DELETE ON zelta_pec.lote_matanca
  FOR EACH ROW EXECUTE FUNCTION zelta_pec.recebimento_fechado__guarda('item');
CREATE TRIGGER guarda_recebimento_fechado BEFORE INSERT OR UPDATE OR DELETE ON zelta_pec.item_nota_fiscal_produtor
  FOR EACH ROW EXECUTE FUNCTION zelta_pec.recebimento_fechado__guarda('nota');
CREATE TRIGGER guarda_recebimento_fechado BEFORE INSERT OR UPDATE OR DELETE ON zelta_pec.atestado_sanitario
  FOR EACH ROW EXECUTE FUNCTION zelta_pec.recebimento_fechado__guarda('nota');
-- Of the order and its slaughter lots, only what receiving writes: the supplier fixed by a
-- receipt, and the lots' destination, number and state. Scheduling, closing and releasing the
-- lots for invoicing go on after the receipt is closed.
CREATE TRIGGER guarda_recebimento_fechado
  BEFORE UPDATE OF id_propriedade_rural_receb, id_entidade_proprietario_receb ON zelta_pec.ordem_compra_gado
  FOR EACH ROW EXECUTE FUNCTION zelta_pec.recebimento_fechado__guarda('ordem');
CREATE TRIGGER guarda_recebimento_fechado
  BEFORE INSERT OR DELETE OR UPDATE OF id_destino_abate, numero_lote, situacao_lote ON zelta_pec.lote_abate
  FOR EACH ROW EXECUTE FUNCTION zelta_pec.recebimento_fechado__guarda('ordem');
